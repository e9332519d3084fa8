'use strict';
// data/PATTERNS.md: where every pattern comes from, how it was made and how
// well it holds.

const { MIN_INSTANCES, FIXED_TONE_SHARE } = require('./ci_forms');
const { MIN_LONG_AGREEMENT } = require('./book_freeing');
const { MAX_CANDIDATES } = require('./corpus_examples');
const { MAX_BREAK_DIFFERENCES } = require('./song_forms');
const { CORPUS_NAMES } = require('./corpus_names');
const { SAMPLE_EVERY, WELL_FITTING } = require('./corpus_fit');

const percent = (part, whole) => (whole === 0 ? '–' : `${(100 * part / whole).toFixed(1)}%`);

function countBy(items, key) {
  const counts = new Map();
  for (const item of items) counts.set(key(item), (counts.get(key(item)) || 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
}

function patternReport({
  regulated, ci, tunes, leftOut, fit, songCi, songFit, selfJudgement, stanzaWays, unattested,
}) {
  const shippedTunes = tunes.filter((tune) => tune.shipped.length > 0);
  const bookForms = tunes.reduce((sum, tune) => sum + tune.parsedForms.length, 0);
  const written = tunes.reduce((sum, tune) => sum + tune.written, 0);
  const inForms = tunes.reduce((sum, tune) => sum + tune.parsedForms.reduce((n, form) => n + (form.instances ? form.instances.length : 0), 0), 0);
  const byConsensus = ci.filter((pattern) => pattern.written >= MIN_INSTANCES && !pattern.form.tones.includes('中'));
  const freedByCorpus = ci.reduce((sum, pattern) => sum + pattern.freedByCorpus, 0);
  const freedBy = (key) => ({
    positions: ci.reduce((sum, pattern) => sum + pattern[key], 0),
    forms: ci.filter((pattern) => pattern[key] > 0).length,
  });
  const inherited = freedBy('freedByInheritance');
  const fromLong = freedBy('freedByLongForm');
  const joined = ci.filter((pattern) => pattern.rows.length < pattern.form.phrases.length);
  const cut = ci.filter((pattern) => pattern.cutPhrases > 0);
  const missingTunes = tunes.filter((tune) => tune.shipped.length === 0);
  const judged = [...regulated, ...ci].reduce((sum, pattern) => sum + pattern.selfFit.judged, 0);
  const fitting = [...regulated, ...ci].reduce((sum, pattern) => sum + pattern.selfFit.fits, 0);

  const out = [];
  out.push('# 格律库 gl.dat — pattern data report', '');
  out.push('Generated with `data/cipai.dat` by `tools/patterns` (`cmake --build build --target yinjian-check`, then ' +
    '`cd tools/patterns && npm ci && npm run generate`); do not edit by hand. Regenerate whenever `psy.dat` changes: ' +
    'the fit of every model text is checked, and its free positions chosen, with the tones the program reads there.', '');
  out.push('## Sources and credit', '');
  out.push('- The ci forms: the 钦定词谱 (1715) as transcribed in the open-source checker ' +
    '[hulbji/couyun](https://github.com/hulbji/couyun) 2.0.0 (`couyun/ci_pu/`, commit 1744e87), MIT licence, ' +
    'Copyright (c) 2026 hulbji; vendored with its licence in `tools/patterns/vendor/ci-pu/` (`ci_index.json`: ' +
    'names, aliases and pinyin; `ci_list/`: the forms; `ci_long/`: its transcription of 龙榆生《唐宋词格律》, ' +
    'for free positions and the forms the 钦定词谱 lacks). ' +
    'The transcription is one reading of the book, not checked against printed editions.');
  out.push('- How often each tune and form was written, and the tones of the free positions of forms the book gives ' +
    'one example\'s tones for: the Song ci (宋词) of chinese-poetry 2.0.1 (npm, MIT). The 五代 ci of the same ' +
    'package (花间集, 南唐二主词) are not read: they are kept apart to test the recognition of tunes.');
  out.push('- Tones and checks: the program itself (`yinjian-check --json`) with the shipped `data/psy.dat`.');
  out.push('- The 16 regulated forms: the standard charts, with one famous Tang poem of each exact form (unchanged).', '');

  out.push('## Figures', '');
  out.push(`- Patterns: ${regulated.length + ci.length} — ${regulated.length} regulated forms and ${ci.length} ci forms ` +
    `of ${shippedTunes.length} tunes (the books' index: ${tunes.length} tunes, ${bookForms} forms).`);
  out.push(`- Left out: ${leftOut.length} forms (listed at the end with the reason); tunes with no form left: ` +
    `${missingTunes.length}${missingTunes.length ? ` (${missingTunes.map((t) => t.names[0]).join('、')})` : ''}.`);
  out.push(`- Song ci read: ${songCi.length}; under a name of a tune of the index: ${written}; written in one of ` +
    `its forms (see Method): ${inForms} (${percent(inForms, written)}). Tunes the corpus wrote: ` +
    `${tunes.filter((t) => t.written > 0).length}; the others follow them, by pinyin.`);
  out.push(`- Forms whose free positions come from the Song ci (the book marks no 中, at least ${MIN_INSTANCES} ` +
    `instances): ${byConsensus.length}, with ${freedByCorpus} positions freed.`);
  out.push(`- Free positions from the books (see Method), no rhyme position among them: ${inherited.positions} ` +
    `positions in ${inherited.forms} 又一体 inherited from their 正体; then ${fromLong.positions} positions in ` +
    `${fromLong.forms} forms taken from the 龙榆生 form of the same length.`);
  const added = ci.filter((pattern) => /龙榆生|without|前段/.test(pattern.bookForm));
  const exampledFromCorpus = ci.filter((pattern) => pattern.bookForm.includes('example:') && !added.includes(pattern));
  out.push(`- Forms added to the 钦定词谱's list (see Method): ${added.length} — ` +
    `${added.map((pattern) => `${pattern.name} (${pattern.bookForm})`).join('、') || '–'}.`);
  out.push(`- Forms whose book example holds 句 (which the marking removes), with a Song ci for example (see Method): ` +
    `${exampledFromCorpus.length} — ${exampledFromCorpus.map((pattern) => `${pattern.name} (${pattern.bookForm})`).join('、') || '–'}.`);
  out.push(`- Rows: ${joined.length} forms have more than 28 phrases and share rows; ${cut.length} forms ` +
    `(${cut.map((p) => p.name).join('、') || '–'}) are too long for that and have a phrase cut across two rows.`);
  out.push(`- Stanzas (\`data/stanzas.dat\`, see Method): ${stanzaWays.close + stanzaWays.middle} forms of two stanzas ` +
    `have their 下片's first row; found where the rows before it close as the form closes: ${stanzaWays.close}; at the ` +
    `rhyme nearest the middle: ${stanzaWays.middle}. Forms of one, three or four stanzas have none.`);
  out.push(`- Self-fit (every model text marked with 平水韵 and checked by the program, positions 1–10 of every row ` +
    `judged): ${fitting}/${judged} (${percent(fitting, judged)}), every pattern at 100%.`);
  out.push(`- To reach it, ${fit.freedPositions} fixed positions in ${fit.freedPatterns} forms take either tone where ` +
    `the program reads the example's character in the other tone than the book (characters of two readings; ` +
    `entering tones the book lets stand for level ones), and ${fit.freedRhymes.length} rhyme positions likewise ` +
    '(the row keeps its "(韵)" in the model text, and `data/yunwei.dat` gives the position with the book\'s tone, ' +
    'so that the judgement of a poem still checks a rhyme there: any reading of the character that rhymes with ' +
    'its run fits, the book\'s tone or the other): ' +
    `${countBy(fit.freedRhymes, (r) => `${r.character}${r.tone}`).map(([k, n]) => `${k} ${n}`).join('、')}. ` +
    `\`data/yunwei.dat\` leaves out ${unattested.length} of them, where the example's own character rhymes with its ` +
    'run by no reading the program has, so that the example still passes its form: ' +
    `${unattested.map(({ name, character }) => `${name} (${character})`).join('、') || 'none'}.`);
  out.push(`- Self-judgement: every model text judged against its own form as 详评 judges a poem ` +
    `(\`yinjian-check --batch --judge\`): ${selfJudgement.passing} of ${selfJudgement.judged} ` +
    `(${percent(selfJudgement.passing, selfJudgement.judged)}) 合律. The other ${selfJudgement.failing.length} ` +
    'examples are faulted for their rhymes only: each rhymes across 词林正韵 sections as the Song poem the book ' +
    'gives does, in mixes the program does not excuse as Song practice: pairs of sections the Song ci rhyme ' +
    'together no oftener than chance (the program excuses the pairs they rhyme together at least 2.5 times as often ' +
    'as chance, measured by `tools/judgement/survey.sh`), or a character the rhyme book files under one section only ' +
    'where the example rhymes it with another (靥, 打, 煞, 貌); listed at the end; faults by sections: ' +
    `${[...selfJudgement.rhymeMixes].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1)).map(([k, n]) => `${k} ${n}`).join('、')}.`);
  out.push(`- Corpus fit: every ${SAMPLE_EVERY}th Song ci of a tune in the library (${songFit.sampled}), recognised by ` +
    'the program (`yinjian-check --batch`, no pattern given) against this library: the best candidate is a form of ' +
    `its own tune for ${songFit.ownTune} (${percent(songFit.ownTune, songFit.sampled)}); those fit the form picked ` +
    `at ${songFit.fits}/${songFit.judged} judged positions (${percent(songFit.fits, songFit.judged)}), and ` +
    `${songFit.wellFitting} (${percent(songFit.wellFitting, songFit.ownTune)}) at ${WELL_FITTING * 100}% or more ` +
    'of theirs. The corpus texts have their own typos and variant readings.', '');
  out.push('## Method', '');
  out.push('- Order: the regulated forms; then the tunes by how many Song ci were written under one of their names ' +
    '(the index\'s names and aliases, and the corpus spellings listed below; a ci that fits none of the forms ' +
    'of its tune counts for the tune of the same name with 令, 慢, 近, 引 or 近拍 whose form it fits: the Song ' +
    'poets wrote 浪淘沙 for the book\'s 浪淘沙令), tunes never written last by pinyin; ' +
    'each tune\'s forms together, the form most written first, then the book\'s order (正体 first).');
  out.push('- Names: a tune\'s first form takes the tune\'s name (the index\'s first name); every other form takes ' +
    'the tune\'s name, "·", its number of characters and "字", and, for the second and further forms of the same ' +
    'length, "之二", "之三" … in the order of the library (浣溪沙, 浣溪沙·42字之二, 浣溪沙·44字). The aliases are in ' +
    '`data/cipai.dat` for the search and the recognition.');
  out.push('- Phrases: the book\'s marks after each phrase: 韵 (rhyme), 叶 (a rhyme of the other tone), 换 (a change of ' +
    'rhyme), 句 (sentence end), 读 (pause), 叠/重 (a repeated phrase, a rhyme only where the book lists one: a copy ' +
    'does not rhyme with itself). The example text gives the phrase lengths.');
  out.push('- Stanzas: the books as transcribed mark no stanza break and their examples have no paragraphs, so ' +
    'it is found from the form: the index says whether the tune is 双调 (a form about twice the length of a 单调 ' +
    'tune\'s first form is too); the 下片 begins after a rhyme, where the rows before it end as the form\'s last ' +
    'rows end (at least two rows alike in length and rhyme; the 下片 repeats the 上片\'s close), within a tenth of ' +
    'the middle, else after the rhyme nearest the middle. The judgement lists the rhymes of a fault\'s own stanza ' +
    'by it; a rhyme run still runs on across it. The rows the model text marks (换平韵) or (换仄韵) are in ' +
    '`data/huanyun.dat`, for the judgement of a poem, whose lines carry no such mark.');
  out.push('- Rows: one row per phrase. A form of more than 28 phrases joins neighbouring phrases into rows of at most ' +
    '10 characters, across a pause (读) first, then the shortest joins, choosing the cheapest set of joins that ' +
    'gives 28 rows; a pause inside a row keeps its "(逗)" in the model text. A form too long even for that has ' +
    'phrases cut across rows, the fewest possible.');
  out.push('- Symbols: 平 ○, 仄 ●, 中 ⊙; a rhyme position △ or ▲ by the book\'s tone there (a rhyme the book marks 中 ' +
    'by its example\'s tone). Model text: the book\'s example, "(韵)" after a rhyme, "(换平韵)" where the book changes ' +
    'to a level rhyme, "(换仄韵)" where it changes to an oblique one (or where two neighbouring rhymes of one tone ' +
    'are of two of the book\'s rhyme classes), "(句)" after a sentence, "(逗)" after a pause. The marking removes 韵 读 句 叠 wherever ' +
    'they stand, so an example\'s own 韵 读 叠 are written 韻 讀 疊; 句 has no such form, so a form whose example ' +
    'holds it (青玉案\'s "断肠句") takes for its model text the best-known Song ci of its tune (by the corpus\'s ' +
    `ranking, of the ${MAX_CANDIDATES} best-known of its length) that the program judges 合律 against the book\'s ` +
    'own tones and rhymes, and is left out where none is; its tones and rhymes stay the book\'s.');
  out.push(`- Free positions from the corpus: a Song ci is written in a form when it has the form's number of ` +
    `characters and its punctuation differs from the form's breaks in at most ${MAX_BREAK_DIFFERENCES} places (a ` +
    'break the form lacks, or a sentence or rhyme end of the form left unpunctuated); the closest form of its tune ' +
    `wins, the earlier in the book on a tie. Where the book marks no 中 for a form and it has at least ` +
    `${MIN_INSTANCES} such instances, a position other than a rhyme keeps the book's tone when at least ` +
    `${FIXED_TONE_SHARE * 100}% of the instances with a known tone there agree with it, and takes either tone ` +
    'otherwise. Rhymes come from the book alone, so the faults of the old consensus (a repeated phrase rhyming ' +
    'with its copy, two unrhymed level ends sharing a section) cannot arise.');
  out.push('- Free positions from the books, after those from the corpus: a 又一体 and its 正体 are read as ' +
    'phrases and paired in order as a diff pairs lines (the most pairs, then the most agreeing tones), a pair ' +
    'having one length and rhyming alike; where a paired phrase contradicts the 正体 nowhere both fix, its ' +
    'positions the 正体 marks 中 take either tone, unless the 正体 leaves that phrase wholly free (少年游\'s ' +
    '中中中中 says nothing of the phrase\'s shape). Then every form takes the 中 of the 龙榆生 form of the same ' +
    `tune and length that agrees with the book's tones on at least ${MIN_LONG_AGREEMENT * 100}% of the positions ` +
    'both fix (the most agreeing one). A rhyme position of either book is never freed.');
  out.push('- Forms added: the 龙榆生 forms of a length the 钦定词谱 lacks for the tune (the 龙榆生 book files ' +
    '玉楼春 as 木兰花 格二, so its forms are compared with that form too); 玉楼春 with one stanza 仄起 and the ' +
    'other 平起, joined from the 钦定词谱 正体\'s stanza and the 龙榆生 格二\'s, whose example is a Song ci chosen ' +
    'as for an example holding 句 (below), since neither book gives one; ' +
    'the 51字 思远人, the 钦定词谱\'s form of 晏几道\'s text without the 领字 "看", as his text is commonly printed.');
  out.push('- Self-fit: every pattern is checked by `yinjian-check`; a fixed position the example contradicts ' +
    'becomes ⊙ (the book\'s own example attests the other tone there), and the pattern is checked again.', '');

  out.push('## Corpus spellings of tune names', '');
  out.push('Names the corpus writes that the index does not list, checked against the lengths of their instances ' +
    '(`tools/patterns/lib/corpus_names.js`): ' +
    `${[...CORPUS_NAMES].map(([from, to]) => `${from}→${to}`).join('、')}.`, '');

  out.push('## Patterns (file order)', '');
  out.push('| # | pattern | tune | book form | characters | rows | Song instances | self-fit |');
  out.push('|---|---|---|---|---|---|---|---|');
  regulated.forEach((pattern, i) => {
    out.push(`| ${i + 1} | ${pattern.name} | – | ${pattern.source} | – | ${pattern.rhythmRows.length} | – | ` +
      `${pattern.selfFit.fits}/${pattern.selfFit.judged} |`);
  });
  ci.forEach((pattern, i) => {
    out.push(`| ${regulated.length + i + 1} | ${pattern.name} | ${pattern.tune} | ` +
      `${pattern.bookForm} | ${pattern.form.tones.length} | ` +
      `${pattern.rhythmRows.length} | ${pattern.written} | ${pattern.selfFit.fits}/${pattern.selfFit.judged} |`);
  });
  out.push('', '## Forms whose example mixes rhyme sections', '');
  out.push('| pattern | faults of its example |');
  out.push('|---|---|');
  for (const { name, messages } of selfJudgement.failing) out.push(`| ${name} | ${messages.join('；')} |`);
  out.push('', '## Forms left out', '');
  out.push('| tune | book form | reason |');
  out.push('|---|---|---|');
  for (const item of leftOut)
    out.push(`| ${item.tune} | ${item.bookForm} | ${item.reason} |`);
  out.push('');
  return out.join('\n');
}

module.exports = { patternReport };
