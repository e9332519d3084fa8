'use strict';
// data/README.md: where the dictionaries come from and what they hold.

const { PINGSHUI, NEW_RHYME, CI_SECTIONS } = require('./group_names');
const { polyphonesSection } = require('./polyphones_report');
const { zhtySection } = require('./zhty_report');

const EXAMPLES_PER_GROUP = 12;

function percent(part, whole) {
  return `${(100 * part / whole).toFixed(2)}%`;
}

// One row per group: how many characters list it, how many it decides, and
// common characters it decides.
function groupRows(records, names, commonList) {
  const listing = names.map(() => new Set());
  const deciding = new Map();
  for (const [character, group] of records) {
    listing[group - 1].add(character);
    deciding.set(character, Number(group));
  }
  const decided = names.map(() => []);
  for (const [character, group] of deciding) decided[group - 1].push(character);
  const rank = new Map(commonList.map((character, index) => [character, index]));
  return names.map((name, index) => {
    const examples = decided[index].filter((c) => rank.has(c)).sort((a, b) => rank.get(a) - rank.get(b));
    return `| ${index + 1} | ${name} | ${listing[index].size} | ${decided[index].length} | ${examples.slice(0, EXAMPLES_PER_GROUP).join('')} |`;
  });
}

function fileSummary(records, commonList) {
  const characters = new Set(records.map((record) => record[0]));
  return { characters: characters.size, records: records.length, missing: commonList.filter((c) => !characters.has(c)) };
}

function orderLine(label, m) {
  return `| ${label} | ${m.clear.agreeing} / ${m.clear.characters} = **${percent(m.clear.agreeing, m.clear.characters)}** `
    + `| ${m.agreeingCharacters} / ${m.characters} = ${percent(m.agreeingCharacters, m.characters)} `
    + `| ${m.agreeingOccurrences} / ${m.occurrences} = ${percent(m.agreeingOccurrences, m.occurrences)} |`;
}

// One row per section and tone: characters listing it, characters whose
// last reading it is, and common characters it decides.
function sectionRows(records, commonList) {
  const rows = [];
  const rank = new Map(commonList.map((character, index) => [character, index]));
  const deciding = new Map();
  for (const [character, section, tone] of records) deciding.set(character, `${section},${tone}`);
  for (let section = 1; section <= CI_SECTIONS.length; ++section) {
    for (const tone of section <= 14 ? ['0', '1'] : ['1']) {
      const key = `${section},${tone}`;
      const listed = new Set(records.filter((r) => `${r[1]},${r[2]}` === key).map((r) => r[0]));
      const decided = [...deciding].filter(([, k]) => k === key).map(([c]) => c);
      const examples = decided.filter((c) => rank.has(c)).sort((a, b) => rank.get(a) - rank.get(b)).slice(0, EXAMPLES_PER_GROUP);
      rows.push(`| ${section} | ${CI_SECTIONS[section - 1]} | ${tone === '0' ? '平' : '仄'} | ${listed.size} | ${decided.length} | ${examples.join('')} |`);
    }
  }
  return rows;
}

function ciCheckLines(check) {
  const lines = [];
  for (const { label, runs, examples } of check.causes.values()) {
    lines.push(`| ${label} | ${runs} | ${examples.join('、') || '—'} |`);
  }
  return lines;
}

function clzySection(ci, commonList) {
  const summary = fileSummary(ci.clzy, commonList);
  const { check, coverage } = ci;
  const disagreeing = check.runs - check.agreeingRuns;
  return `## clzy.dat: 词林正韵 (sections 1–19)

Method: each Middle Chinese reading of a character (tshet-uinh's Guangyun rhyme and tone, and the zyenpheng spelling, the two sources of psy.dat) goes to the section of its Guangyun rhyme by the usual table of 戈载《词林正韵》(1821): 1 东冬钟 · 2 江阳唐 · 3 支脂之微齐灰, 祭废, the rounded and labial half of 泰 · 4 鱼虞模 · 5 佳 (half) 皆咍, the unrounded half of 泰, 夬 · 6 真谆臻文欣魂痕 · 7 元寒桓删山先仙 · 8 萧宵肴豪 · 9 歌戈 · 10 佳 (half) 麻 · 11 庚耕清青蒸登 · 12 尤侯幽 · 13 侵 · 14 覃谈盐添咸衔严凡; entering: 15 屋沃烛 · 16 觉药铎 · 17 质术栉陌麦昔锡职德缉 · 18 物迄月没曷末黠鎋屑薛叶帖 · 19 合盍洽狎业乏 (the rule table is \`tools/dict/src/ci_rhyme.js\`). Sections 1–14 have a level side (tone \`0\`: 平声) and an oblique side (tone \`1\`: 上声 and 去声, which rhyme together in ci); 15–19 are oblique. The characters of the split rhymes (佳 蟹 卦 between the fifth and tenth sections, 泰 between the third and fifth, and the labials of 有 厚 宥 候 such as 否 妇 母 that the table lists under the fourth section as well as the twelfth) that the published table lists take the sections it lists them under: the common-character edition of 戈载《词林正韵》 as transcribed in [charlesix59/chinese_word_rhyme](https://github.com/charlesix59/chinese_word_rhyme) \`data/Cilin_Rhyme.json\` (MIT licence; commit 3342b624), copied into \`tools/dict/clzy-split.txt\` (${[...ci.splitTable.values()].reduce((n, tones) => n + [...tones.values()].flat().length, 0)} entries, ${ci.splitTable.size} characters, each with the table's wording); the other characters of those rhymes follow the table's evident rule, the rounding of their Guangyun syllable: rounded 佳 and 卦 go to the tenth section, the rest of 佳 蟹 卦 to the fifth; unrounded 泰 to the fifth, rounded and labial 泰 to the third; the rest of 尤 侯 to the twelfth. Characters without a reading take their Unihan variants' readings, and simplified forms the union of their traditional forms', as for psy.dat. A character's readings follow its psy.dat order: the reading that shares the Pingshui group of psy.dat's last record is written last.

| | clzy.dat |
|---|---|
| distinct characters | ${summary.characters} |
| records | ${summary.records} |
| characters of psy.dat with a Middle Chinese reading | ${coverage.expected} |
| of those without a section | ${coverage.missing.length}${coverage.missing.length ? ` (${coverage.missing.join('')})` : ''} |
| of the 3,500 common characters | ${3500 - summary.missing.length} (missing: ${summary.missing.join('') || '—'}) |

Check against the Song ci (the ${check.ci} ci of chinese-poetry's \`songci/ci.song.N.json\`; the 五代 ci are not read): the 全宋词 text ends a rhyming phrase with a full stop (。？！) and other phrases with a comma, so the characters before full stops are taken as the rhymes. They are cut into runs of one tone class (a tune may change rhyme with its tone; a character with readings in both classes stays in the current run), and a run of two or more characters agrees when one section holds all its characters on that tone. ${check.measured} ci have such a run.

| | agree | share |
|---|---|---|
| ci whose runs all agree by section | ${check.agreeing} / ${check.measured} | **${percent(check.agreeing, check.measured)}** |
| runs that agree | ${check.agreeingRuns} / ${check.runs} | ${percent(check.agreeingRuns, check.runs)} |
| for comparison, psy.dat's Pingshui groups (rising and departing with their level group): ci | ${ci.pingshuiCheck.agreeing} / ${ci.pingshuiCheck.measured} | ${percent(ci.pingshuiCheck.agreeing, ci.pingshuiCheck.measured)} |
| the same, runs | ${ci.pingshuiCheck.agreeingRuns} / ${ci.pingshuiCheck.runs} | ${percent(ci.pingshuiCheck.agreeingRuns, ci.pingshuiCheck.runs)} |

Rhyme characters with no reading in clzy.dat: ${check.withoutReading} of ${check.rhymeCharacters} (most often: ${check.missing.map(([c, n]) => `${c} ${n}`).join(', ')}).

The ${disagreeing} runs that disagree, by cause: the first of these, in this order, that makes the run agree (merging the sections named, or leaving one character out).

| cause | runs | examples |
|---|---|---|
${ciCheckLines(check).join('\n')}

Most disagreements are the poets' own: the Song ci rhyme 灰 with 咍, -n with -ng and -m, and the entering sections with one another far more freely than the book allows. Runs agreeing only with "one character outside" include rhymes the sources lack and typos of the corpus.

### clzy.dat sections

| section | name | tone | listed | decided | examples |
|---|---|---|---|---|---|
${sectionRows(ci.clzy, commonList).join('\n')}
`;
}

function usageSection(usage) {
  const { pairs } = usage;
  return `## charfreq.dat and charpairs.dat: usage of the Tang and Song poems

For the rhyme desk: how often the poems use each character, and each character next to another. Counted over ${usage.texts} texts of chinese-poetry: the Tang and Song shi (\`quantangshi/poet.tang.N.json\`, \`poet.song.N.json\`) and the Song ci (\`songci/ci.song.N.json\`). The 五代 ci of the package (花间集, 南唐二主词) are the test set of the tune recognition: they are not counted, and their ${usage.heldOutCopies} copies in 全唐诗 (the same first 16 characters) are left out too. Every character is folded to its usual simplified form by OpenCC's TSCharacters (${usage.folds} traditional characters fold), so both scripts count together; the reader folds what it is asked the same way (the table is in charfreq.dat). A pair is two neighbouring characters within a phrase (between punctuation marks), left then right.

| | |
|---|---|
| characters counted | ${usage.occurrences} |
| distinct characters | ${usage.characters} |
| pair occurrences | ${pairs.occurrences} |
| distinct pairs | ${pairs.distinct} |
| pairs kept (seen at least ${pairs.minimum} times) | ${pairs.kept} (${percent(pairs.kept, pairs.distinct)} of the distinct pairs) |
| pair occurrences the kept pairs cover | ${pairs.keptOccurrences} (**${percent(pairs.keptOccurrences, pairs.occurrences)}**) |
| charfreq.dat | ${usage.sizes['charfreq.dat']} bytes |
| charpairs.dat | ${usage.sizes['charpairs.dat']} bytes |

Pruning: a pair seen once or twice is dropped (it is most often a chance meeting of two words, or a typo of the corpus); the pairs kept are a third of the distinct ones and carry the figure above of all pair occurrences, so a candidate loses its neighbour count only when that neighbour was almost never written beside it.

Load and look-up time, measured by \`bench/character_usage_bench.cpp\` (Release build; \`./build/bin/character_usage_bench --benchmark_repetitions=5\`) on the shared 2-core build machine under a load average of about 13: loading both files and checking their shape takes 1.7 ms wall-clock (0.54 ms CPU); ranking 500 candidates by two neighbour pairs and a frequency each takes 0.2 ms wall-clock (54 µs CPU).

Format (little-endian binary, read in place by \`rhymebook/character_usage.h\` with binary searches; no parsing at start-up):

- charfreq.dat: \`YJFREQ01\`, u32 fold count, u32 character count; the fold table as (u16 traditional, u16 simplified) sorted by the first; u16 characters sorted; u32 counts in the same order.
- charpairs.dat: \`YJPAIRS1\`, u32 left count, u32 pair count; u16 left characters sorted; u32 index of each left's first pair (one more entry closing the last); u16 right characters, sorted within each left; u16 counts in the same order.
`;
}

function dataReport({ versions, psy, zhxy, zhty, ci, usage, commonList, overrides, order, reviewCount, standings }) {
  const p = fileSummary(psy, commonList);
  const z = fileSummary(zhxy, commonList);
  return `# 韵书数据 · The rhyme dictionaries

\`psy.dat\` (平水韵, groups 1–108), \`zhxy.dat\` (中华新韵, groups 1–14), \`zhty.dat\` (中华通韵, groups 1–16), \`clzy.dat\` (词林正韵, sections 1–19), the usage counts \`charfreq.dat\` and \`charpairs.dat\`, and the polyphones' standing \`polyphones.dat\` are generated; do not edit them by hand.
To rebuild them from the pinned inputs (as root on Debian 12; installs what is missing, runs the generator's tests, and reproduces these files byte for byte):

\`\`\`sh
bash tools/dict/generate.sh
\`\`\`

This report is written by the same command.

The pattern library \`gl.dat\`, the tune index \`cipai.dat\`, \`stanzas.dat\`, \`huanyun.dat\` and \`yunwei.dat\` come from \`tools/patterns\` and are described in \`PATTERNS.md\`. \`gl.dat\` has no place for a stanza break, the judgement of a poem cannot read a rhyme change in the model text, and a rhyme position the form's own example is read in the other tone at is "⊙" in the rhythm table, so these three give them by rhythm table (GBK, CR LF, one ci form a line: its rhythm table as \`gl.dat\` writes it, then its fields, comma-separated): \`stanzas.dat\` the 1-based row where a form of two stanzas begins its 下片, for a fault to name its own stanza's rhymes; \`huanyun.dat\` the 1-based rows where the rhyme changes; \`yunwei.dat\` the rhyme positions the table leaves "⊙", as 1-based row, ":", position and the book's tone there, "△" or "▲" (\`8:3△\`), so that the judgement still checks a rhyme there (any reading of the character that rhymes with its run). They are generated byte for byte with the other two.

## Format

GBK, CR LF, one record a line: \`character,group,tone,extra\`. Tone \`0\` is level (○), \`1\` oblique (●). A character with several readings has several records; the program takes the tone from the last record that has one and, independently, the group from the last record that has one, so each character's preferred reading is written last. \`extra\` says where a record came from (the program ignores it):

- psy.dat: the Guangyun rhyme and tone from tshet-uinh (the rhyme named by its level rhyme, as tshet-uinh does: \`東入\` is 屋), the zyenpheng spelling (\`tung\`), \`X:\` before a reading taken from the traditional character or Unihan variant X, \`补\` for a reading from \`tools/dict/overrides.txt\`. Characters GBK cannot hold are written \`U+XXXX\` there.
- zhxy.dat and zhty.dat: the pinyin readings (numbered tones, \`v\` for ü) that give the record.
- clzy.dat: the section (1–19) stands in the group field; \`extra\` holds the Middle Chinese readings that give the record, written as in psy.dat.
- clzy.dat: \`character,section,tone,extra\` with the section 1–19 in the group field and the Middle Chinese readings that give the record, written as in psy.dat.

## Sources

| source | version | licence | used for |
|---|---|---|---|
| rime-data-zyenpheng (Debian) | ${versions['rime-data-zyenpheng']} | GPL-3 | Middle Chinese readings (zyenpheng romanisation) |
| tshet-uinh (npm) | ${versions['tshet-uinh']} | MIT | the Guangyun: rhyme and tone of every entry |
| unicode-data (Debian) | ${versions['unicode-data']} | Unicode licence | Unihan variant links, kTGH (the 3,500 common characters), kMandarin |
| opencc (Debian) | ${versions.opencc} | Apache-2.0 | TSCharacters and STCharacters: simplified forms |
| pinyin-pro (npm) | ${versions['pinyin-pro']} | MIT | Mandarin readings of every GBK ideograph (zhxy.dat, zhty.dat) |
| chinese-poetry (npm) | ${versions['chinese-poetry']} | MIT | Tang and Song shi: usage statistics for the record order; Song ci: the check of clzy.dat |
| 《中华通韵》, the language standard of the 国家语委 | 2019 | a public standard (its table, restated as rules) | the sixteen groups of zhty.dat and their finals, in \`tools/dict/src/zhty.js\` |
| charlesix59/chinese_word_rhyme (copied table) | commit 3342b624 | MIT | the 词林正韵 split-rhyme characters in \`tools/dict/clzy-split.txt\` |

## Method

psy.dat: each zyenpheng spelling and each Guangyun entry is turned into a tone and a Pingshui group by the rule table in \`tools/dict/src/middle_chinese.js\` (its cases are tested in \`tools/dict/test/\`); the two sources are united; a character a source lacks takes that source's readings of its Unihan variants (kSemanticVariant, kSpecializedSemanticVariant, kZVariant; this gives 間 its level reading, filed under 閒); the reviewed overrides are added; then every simplified form (OpenCC's usual one for each traditional character, plus each traditional candidate of a simplified one) gets the union of its traditional characters' readings, while each traditional character keeps its own. Groups 5 缁 and 65 邃 have no source and stay empty.

Order: learned from chinese-poetry. Poems of equal five- or seven-character lines whose strict positions (2, 4, 6) alternate within lines and oppose within couplets in at least 90% of the cases decidable from one-tone characters count as regulated; at those positions the tone of a two-tone character is inferred from its one-tone partners. The tone class a character takes most often there goes last; within a class, the group it rhymes in most often (ending an even line of a poem whose rhyme group is clear) goes last; a simplified form that merges several traditional characters adds up their usage, which weights each by its share of the corpus. Usage from Song poems decides; Tang usage only where Song has none; with no usage at all, the lower group number goes last. zyenpheng's % weights follow modern usage and are not used. The Tang poems leave out the copies of the 五代 ci in 全唐诗 (the test set of the tune recognition; see the usage counts below).

zhxy.dat: pinyin-pro's readings of every GBK ideograph, in its own order with its default reading last (when that default is a neutral tone, the first reading it lists that counts; for the few characters in \`tools/dict/zhxy-preferred.txt\`, the reviewed reading named there); final → group by the 14-group table in \`tools/dict/src/new_rhyme.js\`; tones 1–2 are level, 3–4 oblique; neutral-tone readings and m, n, ng, hm, hng are dropped. The common characters whose deciding record differs from Unihan's kMandarin (first toned reading) are listed in \`tools/dict/zhxy-review.txt\` (${reviewCount} characters) for review; the file keeps pinyin-pro's choice.

## Figures (as measured by the generator)

| | psy.dat | zhxy.dat |
|---|---|---|
| distinct characters | ${p.characters} | ${z.characters} |
| records | ${p.records} | ${z.records} |
| of the 3,500 common characters (kTGH level 1) | ${3500 - p.missing.length} | ${3500 - z.missing.length} |
| common characters missing | ${p.missing.join('') || '—'} | ${z.missing.join('') || '—'} |

${p.missing.length ? `${p.missing.join('')}: no reading in the Guangyun or zyenpheng, under itself or a variant; a later character with no classical reading.\n` : ''}
Record order of psy.dat against the tone that the strict positions of regulated Tang poems give a character with readings in both tone classes. "Clear" characters are those with at least ${order.heldOut.minimumOccurrences} inferred occurrences, one class taking at least two thirds of them; "all" counts every character whose occurrences are not tied.

| order | clear characters | all characters | occurrences |
|---|---|---|---|
${orderLine('learned on Song poems only (Tang held out)', order.heldOut)}
${orderLine('shipped (Song, Tang where Song has none)', order.shipped)}
${orderLine('no usage (lower group last)', order.unordered)}

Clear characters whose held-out order disagrees with Tang usage (level:oblique occurrences): ${order.heldOut.clear.disagreeing.join(' ') || '—'}.

## Overrides (\`tools/dict/overrides.txt\`)

| character | group | reason |
|---|---|---|
${overrides.map((o) => `| ${o.character} | ${o.group} ${PINGSHUI[o.group - 1]} | ${o.reason} |`).join('\n')}

## psy.dat groups

"listed": characters with a record in the group; "decided": characters whose last record is in it; examples are common characters it decides, in the order of the common list (by strokes).

| group | name | listed | decided | examples |
|---|---|---|---|---|
${groupRows(psy, PINGSHUI, commonList).join('\n')}

${clzySection(ci, commonList)}
${usageSection(usage)}
${polyphonesSection(standings, commonList)}
## zhxy.dat groups

| group | name | listed | decided | examples |
|---|---|---|---|---|
${groupRows(zhxy, NEW_RHYME, commonList).join('\n')}

${zhtySection(zhxy, zhty, commonList)}`;
}

module.exports = { dataReport };
