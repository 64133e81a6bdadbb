#include "engine/render/TextLayout.h"
#include "base/Text.h"

#include <gmock/gmock.h>

namespace {

// The lines of a text laid out in a box so many ems wide.
std::vector<std::string> LinesOf(const std::string& text, float ems) {
    TextLayout layout;
    const TextStyle style{.size = 10};
    layout.Arrange(text, style, {ems * style.size, 0});
    std::vector<std::string> lines;
    for (const std::u32string& line : layout.Lines())
        lines.push_back(Text::FromCodePoints(line));
    return lines;
}

} // namespace

// Japanese keeps a word with its particle, Chinese breaks between letters, and neither starts a line with a
// long-vowel mark, a small kana, closing punctuation or a particle that ends what comes before it.
TEST(TextLayouts, ChineseAndJapaneseLinesBreakAtPlacesAReaderExpects) {
    EXPECT_THAT(LinesOf("持っていないカードだけ", 7), testing::ElementsAre("持っていない", "カードだけ"));
    EXPECT_THAT(LinesOf("期限が切れる前に、ジョーカーを好きなカードに変えよう！", 9),
                testing::ElementsAre("期限が切れる前に、", "ジョーカーを好きな", "カードに変えよう！"));
    EXPECT_THAT(LinesOf("グループをそろえるとごほうびがもらえます。", 11.5f),
                testing::ElementsAre("グループをそろえると", "ごほうびがもらえます。"));
    EXPECT_THAT(LinesOf("限时活动就要结束了，快来领取奖励吧！", 9.5f),
                testing::ElementsAre("限时活动就要", "结束了，快来", "领取奖励吧！"));
    EXPECT_THAT(LinesOf("你确定要离开吗？", 6), testing::ElementsAre("你确定要", "离开吗？"));
    // A particle after a closing bracket hangs on the quoted word; one that opens a text goes on a word shown before
    // it, as "が" after a friend's name, and keeps to the words after it rather than stand alone.
    EXPECT_THAT(LinesOf("「テスト」が終わった", 5), testing::ElementsAre("「テスト」が", "終わった"));
    EXPECT_THAT(LinesOf("がフレンドになりたがっています。", 15),
                testing::ElementsAre("がフレンドになりたがっています。"));
    EXPECT_THAT(LinesOf("がフレンドになりたがっています。", 8),
                testing::ElementsAre("がフレンドになり", "たがっています。"));
    EXPECT_THAT(LinesOf("からギフトが届きました!", 6), testing::ElementsAre("からギフトが", "届きました!"));
    // A short phrase in brackets, as a button's name quoted in a sentence, stays on one line; a long quotation
    // breaks between its own phrases.
    EXPECT_THAT(LinesOf("広告は「拒否する」を選んでも表示されます。", 7),
                testing::ElementsAre("広告は", "「拒否する」を", "選んでも", "表示されます。"));
    EXPECT_THAT(LinesOf("「同意する」をクリックすると、", 9),
                testing::ElementsAre("「同意する」を", "クリックすると、"));
    EXPECT_THAT(LinesOf("「期限が切れる前に、ジョーカーを好きなカードに変えよう」", 10),
                testing::ElementsAre("「期限が切れる前に、", "ジョーカーを好きな", "カードに変えよう」"));
    // Nor inside a word: after a kanji's hiragana ending (詳しく), or in a word written in hiragana (ください).
    EXPECT_THAT(LinesOf("広告は除きます。詳しくはこちらをクリックしてください。", 9),
                testing::ElementsAre("広告は除きます。", "詳しくはこちらを", "クリックして", "ください。"));
    EXPECT_THAT(LinesOf("小さくて見つけにくい", 5), testing::ElementsAre("小さくて", "見つけにくい"));
    // A word a little longer than its line shrinks a little; a much longer one breaks between letters at full size,
    // and the text is whole.
    EXPECT_THAT(LinesOf("ゴールドパス", 5.5f), testing::ElementsAre("ゴールドパス"));
    TextLayout layout;
    layout.Arrange("ジョーカーカードコレクション", TextStyle{.size = 10}, {50, 0});
    EXPECT_TRUE(layout.Whole());
    EXPECT_EQ(layout.Shrink(), 1);
    for (const std::u32string& line : layout.Lines())
        EXPECT_FALSE(line.starts_with(U'ー') || line.starts_with(U'ョ')) << Text::FromCodePoints(line);
    EXPECT_THAT(LinesOf("Two words", 4), testing::ElementsAre("Two", "words"));
}

// French sets a blank before ! ? : ; % and », and after «: the line breaks at a blank between two words instead.
TEST(TextLayouts, AFrenchMarkAfterABlankStaysOnTheLineOfItsWord) {
    EXPECT_THAT(LinesOf("dorment 15 % de moins", 7), testing::ElementsAre("dorment 15 %", "de moins"));
    EXPECT_THAT(LinesOf("Pour toujours !", 7), testing::ElementsAre("Pour", "toujours !"));
    EXPECT_THAT(LinesOf("Temps restant : 3 j", 8), testing::ElementsAre("Temps", "restant : 3 j"));
    EXPECT_THAT(LinesOf("Touche « Accepter » ici", 8), testing::ElementsAre("Touche", "« Accepter » ici"));
    EXPECT_THAT(LinesOf("Why? Because", 4), testing::ElementsAre("Why?", "Because"));
    EXPECT_THAT(LinesOf("Tumlinlerin %15 daha az", 7), testing::ElementsAre("Tumlinlerin", "%15 daha az"));
}

// A wrapped text keeps the number of lines that filling each line first gives, and shares its words out among them,
// so that no word is left alone on a line that the one before could have given a word to.
TEST(TextLayouts, AWrappedTextSharesItsWordsAmongItsLines) {
    const struct {
        const char* text;
        float ems;
        std::vector<std::string> lines;
    } cases[] = {
        // The daily gift's note, whose last word stood alone.
        {"Come back tomorrow for the next one!", 16, {"Come back tomorrow", "for the next one!"}},
        {"Today's gift is yours. Come back tomorrow for the next one!",
         24,
         {"Today's gift is yours. Come back", "tomorrow for the next one!"}},
        // What fits on one line stays on it, and lines already even stay as they are.
        {"Come back tomorrow for the next one!", 30, {"Come back tomorrow for the next one!"}},
        {"Two words", 4, {"Two", "words"}},
        // The paragraphs share one width, so that a short one keeps to the width of the rest.
        {"Level 12\nCome back tomorrow for the next one!", 16, {"Level 12", "Come back tomorrow", "for the next one!"}},
        {"Each season brings a new album.\nCollect every card to win the album's grand reward.",
         18,
         {"Each season brings a new album.", "Collect every card to win the", "album's grand reward."}},
        // Where one line is wider than the rest, the last word takes the one before it along, if that line keeps two.
        {"Today's gift is yours. Come back tomorrow for the next one!",
         6,
         {"Today's gift", "is yours.", "Come back", "tomorrow", "for the", "next one!"}},
        {"Gather everything of a kind together with one tap.",
         6,
         {"Gather", "everything", "of a kind", "together", "with one", "tap."}},
        // A word wider than the line shrinks the text until it fits, and keeps a line of its own; one that is cut
        // even so leaves its lines as they were filled.
        {"Unbreakablewordhere is long", 8, {"Unbreakablewordhere", "is long"}},
        {"Unbreakablewordhere is long", 5, {"Unbreakableword", "here is long"}},
        // Chinese shares its letters out as evenly; Japanese keeps its phrases.
        {"限时活动就要结束了，快来领取奖励吧！", 9.5f, {"限时活动就要", "结束了，快来", "领取奖励吧！"}},
        {"グループをそろえるとごほうびがもらえます。", 11.5f, {"グループをそろえると", "ごほうびがもらえます。"}},
    };
    for (const auto& [text, ems, lines] : cases)
        EXPECT_THAT(LinesOf(text, ems), testing::ElementsAreArray(lines)) << text << " in " << ems << " ems";
}
