bool GVUtils::IsGemLockedChest(Ref<DrawnObject> drawnObject) {
return drawnObject->HasCategory(CategoryID::EggChests) || drawnObject->HasCategory(CategoryID::NestVaults);
}
