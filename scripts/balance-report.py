#!/usr/bin/env python3
"""Turns the runs of scripts/balance into figures.json (the tables behind the plots) and
report.html (those tables and Chart.js plots, the library inlined).
usage: balance-report.py OUT_DIR CHART_JS"""
import html
import json
import statistics
import sys
from collections import Counter, defaultdict
from pathlib import Path

MAIN_SKILLS = ["BowPlayerSkill", "FireBallsPlayerSkill", "LightningPlayerSkill",
               "LavaBucketPlayerSkill", "DeadlyAuraPlayerSkill", "MagicShieldPlayerSkill"]


def lines(path):
    if not path.exists():
        return []
    return [json.loads(text) for text in path.read_text().splitlines() if text.strip()]


def median(values, default=0):
    return statistics.median(values) if values else default


def battles_of(runs):
    """Each battle's summary with its timeline lines, by (seed, battle)."""
    timelines = defaultdict(list)
    summaries = []
    for line in runs:
        if "event" in line:
            timelines[(line["seed"], line.get("battle", 1))].append(line)
        elif "outcome" in line:
            summaries.append(line)
    return [(s, timelines.get((s["seed"], 1), [])) for s in summaries]


def chapter_figures(battles):
    won = [s for s, _ in battles if s["outcome"] == "victory"]
    lost = [s for s, _ in battles if s["outcome"] == "defeat"]
    loss_waves = Counter(s["wave"] for s in lost)
    wall_wave, wall_losses = loss_waves.most_common(1)[0] if loss_waves else (0, 0)
    live, queued, second_level = [], [], []
    for _, timeline in battles:
        seconds = [t for t in timeline if t["event"] == "second"]
        live.append(median([t["monsters"] for t in seconds]))
        ups = [t for t in timeline if t["event"] == "levelUp" and "reachedAt" in t]
        at = Counter(t["reachedAt"] for t in ups)
        queued.append(max(at.values()) if at else 0)
        if len(ups) >= 2:
            second_level.append(ups[1]["reachedAt"])
    n = len(battles)
    return {
        "runs": n,
        "wins": len(won),
        "winRate": round(len(won) / n, 3) if n else 0,
        "medianWave": median([s["wave"] for s, _ in battles]),
        "medianMinutes": round(median([s["simulatedSeconds"] for s, _ in battles]) / 60, 1),
        "lossesBefore10Minutes": sum(1 for s in lost if s["simulatedSeconds"] < 600),
        "medianLiveMonsters": median(live),
        "medianPeakMonsters": median([s["liveMonsterPeak"] for s, _ in battles]),
        "mostQueuedLevelUps": max(queued, default=0),
        "medianSecondLevelUpSeconds": median(second_level),
        "wallWave": wall_wave,
        "wallShareOfLosses": round(wall_losses / len(lost), 2) if lost else 0,
        "medianResultGold": median([s["gold"] for s, _ in battles]),
    }


def damage_shares(battles):
    """Each skill's share of all the damage the battles dealt, largest first."""
    totals = Counter()
    for s, _ in battles:
        totals.update(s.get("damageBySkill", {}))
    whole = sum(totals.values())
    return {k: round(v / whole, 3) for k, v in totals.most_common()} if whole else {}


def series(battles, field, limit=1200, step=10):
    """The median over battles of a per-second field, every `step` seconds up to `limit`."""
    out = []
    for t in range(0, limit + 1, step):
        values = [x[field] for _, timeline in battles for x in timeline
                  if x["event"] == "second" and x["t"] == t]
        out.append(median(values, None) if values else None)
    return out


def career_figures(runs):
    days = defaultdict(list)
    first_chapter = defaultdict(dict)
    purchases = defaultdict(list)  # seed -> career battle numbers a purchase followed
    for line in runs:
        if line.get("event") != "day":
            continue
        days[line["day"]].append(line)
        seed = line["seed"]
        # Chapter c is open once chapter c - 1 is won: maxChapter c + 1 means c was won.
        for chapter in (2, 3, 4):
            if line["profile"].get("maxChapter", 1) >= chapter:
                first_chapter[seed].setdefault(chapter, line["day"])
        purchases[seed] += [b["afterBattle"] for b in line["bought"]]
    per_day = []
    for day in sorted(days):
        lines_ = days[day]
        per_day.append({
            "day": day,
            "gold": median([l["profile"].get("gold", 0) for l in lines_]),
            "talentLevels": median([sum(l["profile"].get("talents", {}).values()) for l in lines_]),
            "maxChapter": median([l["profile"].get("maxChapter", 1) for l in lines_]),
            "purchases": median([len(l["bought"]) for l in lines_]),
            "victories": median([l["victories"] for l in lines_]),
        })
    gaps = []
    for seed, after in purchases.items():
        gaps += [b - a for a, b in zip(sorted(set(after)), sorted(set(after))[1:])]
    return {
        "perDay": per_day,
        "firstDayOfChapter2": {str(s): c.get(2) for s, c in first_chapter.items()},
        "firstDayOfChapter3": {str(s): c.get(3) for s, c in first_chapter.items()},
        "firstDayChapter2Won": {str(s): c.get(3) for s, c in first_chapter.items()},
        "firstDayChapter3Won": {str(s): c.get(4) for s, c in first_chapter.items()},
        "firstPurchaseAfterBattle": {str(s): min(a) if a else None for s, a in purchases.items()},
        "medianBattlesBetweenPurchases": median(gaps, None),
    }


def table(rows, columns):
    head = "".join(f"<th>{html.escape(c)}</th>" for c in columns)
    body = "".join("<tr>" + "".join(f"<td>{html.escape(str(r.get(c, '')))}</td>" for c in columns)
                   + "</tr>" for r in rows)
    return f"<table><tr>{head}</tr>{body}</table>"


def main():
    out, chart_js = Path(sys.argv[1]), Path(sys.argv[2])
    runs = out / "runs"
    chapters = {c: battles_of(lines(runs / f"chapter{c}.jsonl")) for c in (1, 2, 3)}
    endless = [s for s, _ in battles_of(lines(runs / "endless.jsonl"))]
    figures = {
        "chapters": {str(c): chapter_figures(b) for c, b in chapters.items()},
        "endless": {
            "runs": len(endless),
            "medianWave": median([s["wave"] for s in endless]),
            "medianResultGold": median([s["gold"] for s in endless]),
            "mostResultGold": max([s["gold"] for s in endless], default=0),
        },
        "skills": {},
        "liveMonsters": {str(c): series(b, "monsters") for c, b in chapters.items()},
        "battleLevel": {str(c): series(b, "level") for c, b in chapters.items()},
        "waveReached": {str(c): dict(sorted(Counter(s["wave"] for s, _ in b).items()))
                        for c, b in chapters.items()},
        "careers": career_figures(lines(runs / "careers.jsonl")),
        "damageShare": {str(c): damage_shares(b) for c, b in chapters.items()},
    }
    for skill in MAIN_SKILLS:
        row = {}
        for mode in ("alone", "banned"):
            battles = [s for s, _ in battles_of(lines(runs / f"{mode}-{skill}.jsonl"))]
            wins = sum(1 for s in battles if s["outcome"] == "victory")
            row[mode] = round(wins / len(battles), 3) if battles else 0
            # How far a skill carries the chapter: the median wave reached (a victory's is
            # the last one).
            row[f"{mode}MedianWave"] = median([s["wave"] for s in battles])
        figures["skills"][skill] = row
    (out / "figures.json").write_text(json.dumps(figures, indent=1))

    seconds = list(range(0, 1201, 10))
    dealers = sorted({k for c in (1, 2, 3) for k in figures["damageShare"][str(c)]},
                     key=lambda k: -figures["damageShare"]["1"].get(k, 0))
    charts = [
        ("Win rate per chapter", "bar", [f"chapter {c}" for c in (1, 2, 3)],
         [("win rate", [figures["chapters"][str(c)]["winRate"] for c in (1, 2, 3)])]),
        ("Median live monsters over time (s)", "line", seconds,
         [(f"chapter {c}", figures["liveMonsters"][str(c)]) for c in (1, 2, 3)]),
        ("Median battle level over time (s)", "line", seconds,
         [(f"chapter {c}", figures["battleLevel"][str(c)]) for c in (1, 2, 3)]),
        ("Wave reached (battles)", "bar", list(range(1, 21)),
         [(f"chapter {c}", [figures["waveReached"][str(c)].get(str(w), figures["waveReached"][str(c)].get(w, 0)) for w in range(1, 21)])
          for c in (1, 2, 3)]),
        ("Share of the damage dealt, per skill", "bar", dealers,
         [(f"chapter {c}", [figures["damageShare"][str(c)].get(k, 0) for k in dealers])
          for c in (1, 2, 3)]),
        ("Chapter 1 win rate: each main skill alone and banned", "bar", MAIN_SKILLS,
         [(m, [figures["skills"][k][m] for k in MAIN_SKILLS]) for m in ("alone", "banned")]),
        ("Career: median gold by day", "line", [d["day"] for d in figures["careers"]["perDay"]],
         [("gold", [d["gold"] for d in figures["careers"]["perDay"]])]),
        ("Career: median power by day", "line", [d["day"] for d in figures["careers"]["perDay"]],
         [("talent levels", [d["talentLevels"] for d in figures["careers"]["perDay"]]),
          ("furthest chapter", [d["maxChapter"] for d in figures["careers"]["perDay"]])]),
    ]
    canvases = "".join(f"<h2>{html.escape(title)}</h2><div class=chart><canvas id=c{i}></canvas></div>"
                       for i, (title, *_rest) in enumerate(charts))
    plots = json.dumps([{"type": kind, "labels": labels,
                         "datasets": [{"label": name, "data": data} for name, data in sets]}
                        for _, kind, labels, sets in charts])
    chapter_rows = [dict(chapter=c, **figures["chapters"][c]) for c in ("1", "2", "3")]
    skill_rows = [dict(skill=k, **v) for k, v in figures["skills"].items()]
    page = f"""<!doctype html><html><head><meta charset=utf-8><title>Balance report</title>
<style>body{{font-family:sans-serif;margin:2em}} .chart{{width:900px;height:360px}}
table{{border-collapse:collapse}} td,th{{border:1px solid #aaa;padding:2px 6px}}</style>
<script>{chart_js.read_text()}</script></head><body data-charts=0 data-drawn=0>
<h1>Balance report</h1>
<h2>Chapters</h2>{table(chapter_rows, list(chapter_rows[0].keys()))}
<h2>Endless chapter</h2>{table([figures["endless"]], list(figures["endless"].keys()))}
<h2>Main skills on chapter 1 (win rate, median wave)</h2>{table(skill_rows, ["skill", "alone", "aloneMedianWave", "banned", "bannedMedianWave"])}
<h2>Careers</h2>{table(figures["careers"]["perDay"], ["day", "gold", "talentLevels", "maxChapter", "purchases", "victories"])}
<p>First day of chapter 2 by seed: {html.escape(json.dumps(figures["careers"]["firstDayOfChapter2"]))};
chapter 3: {html.escape(json.dumps(figures["careers"]["firstDayOfChapter3"]))};
first day chapter 2 was won: {html.escape(json.dumps(figures["careers"]["firstDayChapter2Won"]))};
chapter 3: {html.escape(json.dumps(figures["careers"]["firstDayChapter3Won"]))};
first purchase after battle: {html.escape(json.dumps(figures["careers"]["firstPurchaseAfterBattle"]))};
median battles between purchases: {figures["careers"]["medianBattlesBetweenPurchases"]}</p>
{canvases}
<script>
const plots = {plots};
const colours = ['#1f77b4', '#ff7f0e', '#2ca02c', '#d62728', '#9467bd', '#8c564b'];
plots.forEach(plot => plot.datasets.forEach((set, k) => {{
  set.backgroundColor = set.borderColor = colours[k % colours.length];
  set.pointRadius = 0;
}}));
let drawn = 0;
plots.forEach((plot, i) => {{
  const canvas = document.getElementById('c' + i);
  new Chart(canvas, {{type: plot.type, data: {{labels: plot.labels, datasets: plot.datasets}},
    options: {{animation: false, responsive: true, maintainAspectRatio: false,
               spanGaps: true}}}});
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  for (let p = 3; p < pixels.length; p += 4) if (pixels[p] > 0) {{ drawn++; break; }}
}});
document.body.dataset.charts = plots.length;
document.body.dataset.drawn = drawn;
</script></body></html>"""
    (out / "report.html").write_text(page)


if __name__ == "__main__":
    main()
