/*
 * Marks the object in OnStart; creating the component alone does not.
 */
#include "game/app/loader/Component_SurvivesBetweenScenes.h"

void Component_SurvivesBetweenScenes::OnStart() {
    Object()->KeepAcrossScenes();
}
