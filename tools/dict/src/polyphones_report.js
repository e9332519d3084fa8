'use strict';
// The polyphones.dat section of data/README.md.

const { MINIMUM_USES, RARE_SHARE, WORD_MINIMUM_USES, WORD_RARE_SHARE } = require('./polyphones');

const EXAMPLES = 40;

function percent(part, whole) {
  return whole ? `${(100 * part / whole).toFixed(2)}%` : '—';
}

function commonExamples(records, commonList, standing) {
  const rank = new Map(commonList.map((character, index) => [character, index]));
  return records.filter((r) => r[1] === standing && rank.has(r[0]))
    .sort((a, b) => rank.get(a[0]) - rank.get(b[0]))
    .slice(0, EXAMPLES)
    .map(([character, , common, , , uses]) => `${character}(${common === '0' ? '平' : '仄'} ${uses})`);
}

function polyphonesSection({ records, reviewed, heldOut }, commonList) {
  const count = (standing) => records.filter((r) => r[1] === standing).length;
  const withWords = records.filter((r) => r[4]).length;
  const withGloss = records.filter((r) => r[3]).length;
  const [bothAgree, both] = heldOut.byStanding['两读'];
  const [distinctAgree, distinct] = heldOut.byStanding['异读'];
  return `## polyphones.dat: the standing of a polyphone's readings

For the judgement: of each character that psy.dat gives both a level and an oblique reading, whether poets use both (两读: either reading fits) or the rare one is another word (异读: the common reading decides; the rare one fits where its word is written; elsewhere it is a fault, or, when that reading lives in words of its own (three or more words below), a deviation the judgement names).

Method: at the strict positions of the regulated Song poems (the same poems and the same inference from one-tone partners as the record order of psy.dat), each use of a two-tone character gives it the tone its partners leave it, except at the fourth position of the core (the second last) of a couplet's first line, where 拗 lives (仄仄平仄仄, the 特拗 of 正是江南好风景; its words still count); a traditional character counts under itself and under its simplified form (OpenCC), which adds up the forms it merges. A character with at least ${MINIMUM_USES} uses is 两读 when its rarer tone takes at least ${RARE_SHARE * 100}% of them, else 异读 with the commoner tone as its reading. The opposite tone turns up for one-tone characters too (拗句, misread partners, typos): in one in a hundred frequent one-tone characters at 3% of their uses or more, in a few at up to 9%; ${RARE_SHARE * 100}% lies above nearly all of those. Rhyme positions are left out: a rhyme takes the reading of its group (不 ending a line in 尤, 叹 in 寒) whatever its standing. Characters with fewer uses are not listed and keep both readings. The words that call for a 异读 character's rare reading are its neighbours (left or right, within a phrase) with which it took the rare tone at least ${WORD_MINIMUM_USES} times, in at least ${Math.round(WORD_RARE_SHARE * 100)}% of that word's uses (诸将, 国难, 衣锦). The rare reading's gloss is the first words of its Guangyun definition (tshet-uinh), simplified; \`tools/dict/polyphones-reviewed.txt\` gives it where that misleads, and may set a standing the usage cannot decide (now ${reviewed.standings.size} standings and ${reviewed.glosses.size} glosses, each with its reason).

Format: GBK, CR LF, one record a line, in code point order: \`character,standing,tone,gloss,words,uses\` — standing \`两读\` or \`异读\`; tone the commoner reading's class (\`0\` level, \`1\` oblique, as in psy.dat); gloss the rare reading's word (异读 only, may be empty); words the space-separated words that call for the rare reading (异读 only, may be empty); uses \`level:oblique\` counts (the program ignores them).

| | |
|---|---|
| characters listed | ${records.length} |
| 两读 | ${count('两读')} |
| 异读 | ${count('异读')} (${withGloss} with a gloss, ${withWords} with words that call for the rare reading) |

Held out: the Tang poems, which the standing never saw. Of the listed characters with at least ${MINIMUM_USES} uses there, the Tang usage gives the same standing (and for 异读 the same common tone) to:

| standing | agree |
|---|---|
| 两读 | ${bothAgree} / ${both} = ${percent(bothAgree, both)} |
| 异读 | ${distinctAgree} / ${distinct} = **${percent(distinctAgree, distinct)}** |
| all | ${heldOut.agreeing} / ${heldOut.characters} = ${percent(heldOut.agreeing, heldOut.characters)} |

Differing in Tang usage (Song standing, Tang level:oblique uses): ${heldOut.disagreeing.join(' ') || '—'}.

Common 异读 characters (common tone, Song level:oblique uses): ${commonExamples(records, commonList, '异读').join(' ')}.

Common 两读 characters: ${commonExamples(records, commonList, '两读').join(' ')}.
`;
}

module.exports = { polyphonesSection };
