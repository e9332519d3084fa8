'use strict';
// The ci patterns of the library: every form of the books that fits the
// sheet, its tones from the book, its free positions from the Song ci where
// the book gives one example's tones only, its name by one rule.

const { layoutRows, symbolsOf, rhythmRowsOf, modelRowsOf } = require('./book_forms');
const { isGbkEncodable } = require('./gbk');
const { inheritFromMainForm, takeFromLongForm } = require('./book_freeing');

// A form whose book marks no 中 (many 又一体 give one example poem's tones)
// takes its free positions from the Song instances written in it, when there
// are this many; a position stays fixed where this share of the instances
// with a known tone there agree.
const MIN_INSTANCES = 10;
const FIXED_TONE_SHARE = 0.8;
const TONE_OF_MARK = { '○': '平', '●': '仄' };

// The tone each position takes: the book's, or for a form without 中 and
// with enough instances, 中 where the instances do not agree or agree on the
// other tone than the book's example (both tones are then attested).
function tonesOfForm(form, toneOfCharacter) {
  if (form.tones.includes('中') || form.instances.length < MIN_INSTANCES) return { tones: [...form.tones], freed: 0 };
  let freed = 0;
  const tones = form.tones.map((tone, p) => {
    if (form.rhymeTones.has(p)) return tone;
    const count = { 平: 0, 仄: 0 };
    for (const instance of form.instances) {
      const known = TONE_OF_MARK[toneOfCharacter(instance[p])];
      if (known) ++count[known];
    }
    const total = count.平 + count.仄;
    const agreed = total > 0 && Math.max(count.平, count.仄) >= FIXED_TONE_SHARE * total;
    const majority = count.平 >= count.仄 ? '平' : '仄';
    if (agreed && majority === tone) return tone;
    ++freed;
    return '中';
  });
  return { tones, freed };
}

// The tones of a form of the tune: its own (with the corpus's free
// positions), then the 正体's 中 in the phrases it shares with it, then the
// 龙榆生 form's; the positions each rule freed.
function freedTonesOf(form, bookIndex, tune, toneOfCharacter) {
  const { tones, freed } = tonesOfForm(form, toneOfCharacter);
  const main = tune.parsedForms[0];
  const inherited = bookIndex > 0 && !main.problem ? inheritFromMainForm(tones, form, main) : 0;
  const fromLong = takeFromLongForm(tones, form, tune.longForms);
  return { tones, freed: { corpus: freed, inherited, fromLong } };
}

// The plain tune name for a tune's first form; the others by their number
// of characters, "之二", "之三" … "之十一" for a further form of the same length.
const DIGITS = ['', '一', '二', '三', '四', '五', '六', '七', '八', '九'];

// 2 → 二, 11 → 十一, 20 → 二十, 21 → 二十一 (below 100: no tune has that many forms).
function chineseNumeral(n) {
  if (n < 10) return DIGITS[n];
  const [tens, units] = [Math.floor(n / 10), n % 10];
  return `${tens === 1 ? '' : DIGITS[tens]}十${DIGITS[units]}`;
}

function nameForms(tuneName, patterns) {
  const seen = new Map();
  patterns.forEach((pattern, i) => {
    const length = pattern.form.tones.length;
    const k = (seen.get(length) || 0) + 1;
    seen.set(length, k);
    const ordinal = k === 1 ? '' : `之${chineseNumeral(k)}`;
    pattern.name = i === 0 ? tuneName : `${tuneName}·${length}字${ordinal}`;
  });
}

// Where a form is from: its place in the 钦定词谱, or the source of a form
// added to the book's; and where its example is from, if not the book.
function bookFormOf(form, bookIndex) {
  const place = form.source || (bookIndex === 0 ? '正体' : `又一体 ${bookIndex}`);
  return form.exampleNote ? `${place}; ${form.exampleNote}` : place;
}

// The patterns of one tune in library order (most written form first, then
// the book's order), named for now by their place in the book, and the forms
// left out with the reason.
function patternsOfTune(tune, toneOfCharacter) {
  const usable = [];
  const leftOut = [];
  tune.parsedForms.forEach((form, bookIndex) => {
    const bookForm = bookFormOf(form, bookIndex);
    if (form.problem) {
      leftOut.push({ tune: tune.names[0], bookForm, reason: form.problem });
      return;
    }
    const layout = layoutRows(form.phrases);
    if (layout.problem) {
      leftOut.push({ tune: tune.names[0], bookForm, reason: layout.problem });
      return;
    }
    const unwritable = form.text.find((character) => !isGbkEncodable(character));
    if (unwritable) {
      leftOut.push({ tune: tune.names[0], bookForm, reason: `its example holds ${unwritable}, which GBK cannot hold` });
      return;
    }
    usable.push({ form, bookIndex, bookForm, rows: layout.rows, cutPhrases: layout.cutPhrases });
  });
  usable.sort((a, b) => b.form.instances.length - a.form.instances.length || a.bookIndex - b.bookIndex);
  const patterns = usable.map(({ form, bookIndex, bookForm, rows, cutPhrases }) => {
    const { tones, freed } = freedTonesOf(form, bookIndex, tune, toneOfCharacter);
    // A rhyme the book marks 中 rhymes in the tone of its example.
    for (const p of form.rhymeTones.keys())
      if (tones[p] === '中') tones[p] = TONE_OF_MARK[toneOfCharacter(form.text[p])] || '平';
    return {
      name: `${tune.names[0]}#${bookIndex}`,
      kind: 'ci',
      tune: tune.names[0],
      bookIndex,
      bookForm,
      form,
      rows,
      cutPhrases,
      tones,
      freedByCorpus: freed.corpus,
      freedByInheritance: freed.inherited,
      freedByLongForm: freed.fromLong,
      written: form.instances.length,
      rhythmRows: rhythmRowsOf(rows, symbolsOf(form, (p) => tones[p])),
      modelRows: modelRowsOf(form, rows),
    };
  });
  return { patterns, leftOut };
}

module.exports = { patternsOfTune, tonesOfForm, nameForms, MIN_INSTANCES, FIXED_TONE_SHARE };
