"""Rows of the task and fund tables; tasks are ordered by when the playthrough reaches them."""

import economy as E
import facility_rows as F
import validate


def count_parts(levels, module, part, at_least):
    """Parts of a kind at `at_least` or more, counting the waiting hall's other seats with its seat rows."""
    kinds = {part, 6, 7} if (module, part) == (E.WAITING, 1) else {part}
    return sum(1 for (m, p, _), level in levels.items() if m == module and p in kinds and level >= at_least)


def task_specs():
    """(condition record name, condition, description key, test on a playthrough snapshot)."""
    specs = []
    for grade in E.GRADE_TASKS:
        specs.append(("TaskDataA", {"Id": E.AIRPORT_GRADE, "Count": grade}, "Task_Describe_Grade",
                      lambda g, f, lv, n=grade: g >= n))
    for people in E.PEOPLE_TASKS:
        specs.append(("TaskDataA", {"Id": E.TRANSPORT_PEOPLE, "Count": people}, "Task_Describe_People",
                      lambda g, f, lv, n=people: f >= n))
    for module, level in E.MAIN_TASKS:
        specs.append(("TaskDataB", {"Module": module, "Id": 0, "Index": 0, "Level": level}, "Task_Describe_Main",
                      lambda g, f, lv, k=(module, 0, 0), n=level: lv[k] >= n))
    for key, level in E.PART_TASKS:
        specs.append(("TaskDataB", {"Module": key[0], "Id": key[1], "Index": key[2], "Level": level},
                      "Task_Describe_B", lambda g, f, lv, k=key, n=level: lv[k] >= n))
    for (module, part), count in E.BUILD_TASKS:
        specs.append(("TaskDataC", {"Module": module, "Id": part, "Count": count}, "Task_Describe_C",
                      lambda g, f, lv, m=module, p=part, n=count: count_parts(lv, m, p, 1) >= n))
    for (module, part), count, level in E.LEVEL_TASKS:
        specs.append(("TaskDataD", {"Module": module, "Id": part, "Count": count, "Level": level},
                      "Task_Describe_D",
                      lambda g, f, lv, m=module, p=part, n=count, l=level: count_parts(lv, m, p, l) >= n))
    return specs


def gold_reward(income_per_minute):
    return F.nice_price(max(500.0, income_per_minute * E.GOLD_MINUTES))


def task_rows(playthrough):
    placed = []
    for record, condition, describe, reached in task_specs():
        moment = playthrough.first_moment(reached)
        if moment is None:
            raise validate.TableError(f"the playthrough never completes task {record} {condition}")
        placed.append((moment[0], moment[1], record, condition, describe))
    placed.sort(key=lambda t: t[0])
    rows = []
    for position, (minute, income, record, condition, describe) in enumerate(placed):
        reward = E.task_reward(position)
        prop, count = (E.GOLD, gold_reward(income)) if reward == ("gold",) else reward
        rows.append({"TaskId": position + 1, "TaskDescribeKey": describe,
                     "TaskReward": {"Id": prop, "Count": count}, record: condition})
    return rows, [t[0] for t in placed]


def fund_rows():
    rows = []
    for rung, grade in enumerate(E.FUND_GRADES):
        prop, count = E.fund_reward(rung, grade)
        rows.append({"Index": rung, "Level": grade, "Reward": {"Id": prop, "Count": count}})
    return rows
