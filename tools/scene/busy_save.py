#!/usr/bin/env python3
"""Writes a progress save of a grown airport for looking at the scene busy and complete.

  python3 tools/scene/busy_save.py [OUT_DIR]      (default tests/fixtures/scene_busy)

OUT_DIR/Save/RecordData.json has every module built at its top level and every part at a high
level (70 to 100 % of its last level, varied so the models differ), all four route lines open
with a plane on every hour of their timetables, the shop's buildings bought and the tutorial done;
OUT_DIR/Save/LocalData.json says the player accepted the privacy terms. Use it as the data folder:

  skyhub --data-dir tests/fixtures/scene_busy --screenshot /tmp/busy.png --after 20
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONFIG = os.path.join(ROOT, "resources", "Config")

GOLD, GEMS, ADS_TICKET, OFFLINE_TIME, AIRPORT_GRADE = 10000, 10001, 10009, 10010, 10013


def table(name):
    with open(os.path.join(CONFIG, name + ".json"), encoding="utf-8") as file:
        return json.load(file)


def part_level(row):
    if row["Id"] == 0:
        return row["MaxLevel"]
    # Deterministic spread between 70 % and the top, so neighbouring parts look different.
    share = 0.7 + 0.3 * ((row["Module"] * 7 + row["Id"] * 3 + row["Index"] * 5) % 4) / 3
    return max(1, round(row["MaxLevel"] * share))


def record():
    upgrades = table("Config_UpGrade")
    planes = [row["PlaneId"] for row in table("Config_Plane")]
    parts = [{"Module": r["Module"], "Id": r["Id"], "Index": r["Index"], "CreateState": 2, "Level": part_level(r),
              "BuildTime": 0, "VideoTimes": 0} for r in upgrades]
    timetable, owned = [], {}
    for line in range(1, 5):
        hours = []
        for hour in range(24):
            plane = planes[((line - 1) * 24 + hour) % len(planes)]
            hours.append({"TimeVlaue": hour, "PlaneId": plane})
            owned.setdefault(plane, (line, hour))
        timetable.append({"LineValue": line, "PlaneTime": hours})
    fleet = []
    by_id = {row["PlaneId"]: row for row in table("Config_Plane")}
    for plane, (line, hour) in owned.items():
        row = by_id[plane]
        fleet.append({"Id": plane, "MasteryValue": row["PlaneMastery"], "StarCount": 3, "LineValue": line, "CountValue": 1,
                      "GradeValue": row["PlaneGrade"], "TimeValue": hour})
    return {
        "IsFirstLand": True, "LandTime": 0, "StartGameTime": 0, "GuideState": 1, "ShopFreeChestTimes": 0,
        "ShopFreeChestTime": 0, "OfflineTime": 0, "AdsProfitTime": 0, "AdsRewardTimes": 0, "IsAdsRewardTimes": False,
        "AdsProfitResetTime": 0, "FundPayState": False, "ShowPlanePackage": False,
        "GamePropList": [{"Id": GOLD, "Count": 2000000000.0}, {"Id": GEMS, "Count": 500.0}, {"Id": ADS_TICKET, "Count": 5.0},
                         {"Id": OFFLINE_TIME, "Count": 8.0}, {"Id": AIRPORT_GRADE, "Count": 900.0}],
        "UpgradeListData": parts, "PartLevelUpAttrTotal": [], "PlaneListData": fleet,
        "LinesLock": [{"Line": line, "State": True} for line in range(1, 5)],
        "PlaneTimeTableList": timetable, "OfflineTimeList": [],
        "ShopBulidingList": [{"Id": i, "IsBuy": True} for i in range(3)], "ShopGiftList": [], "TaskList": [], "FundList": [],
        "AdjustAnalyticsLevel": 0, "VideoTipsState": True, "RateUsState": True, "DayRateUsState": True,
    }


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tests", "fixtures", "scene_busy")
    save = os.path.join(out, "Save")
    os.makedirs(save, exist_ok=True)
    with open(os.path.join(save, "RecordData.json"), "w", encoding="utf-8") as file:
        json.dump(record(), file, indent=1)
        file.write("\n")
    with open(os.path.join(save, "LocalData.json"), "w", encoding="utf-8") as file:
        json.dump({"GuideIndex": 0, "MusicState": True, "SoundState": True, "PrivacyState": True, "NowLanguage": -1}, file, indent=1)
        file.write("\n")
    print("wrote", save)


if __name__ == "__main__":
    main()
