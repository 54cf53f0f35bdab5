/*
 * Hands the component types of the chapter screens to RegisterTypes through one file-local
 * constant, without any explicit call.
 */
#include "screens/progression/chapter/ChapterLevelDialog.h"
#include "screens/progression/chapter/ChapterMapDialog.h"
#include "screens/progression/chapter/ChapterRewardDialog.h"
#include "screens/progression/chapter/MapPointWeight.h"

namespace {

const RegisterTypes<ChapterLevelDialog, ChapterMapDialog, ChapterMapPage, ChapterRewardDialog, ChapterRewardItem,
                    MapPointWeight>
    kTypes;

}  // namespace
