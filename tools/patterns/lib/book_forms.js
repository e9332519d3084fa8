'use strict';
// One form (体) of the 钦定词谱 as the books' transcription gives it, read
// into phrases, and laid out into rows of the composition sheet.

const { gbkSpelling } = require('./books');

const TONES = '平仄中';
const SYMBOL_OF_TONE = { 平: '○', 仄: '●', 中: '⊙' };
const RHYME_OF_TONE = { 平: '△', 仄: '▲' };
const MAX_ROW_LENGTH = 10;
const MAX_ROWS = 28;
// The marking removes 韵 读 句 叠 wherever they stand; in a model text the
// example's own 韵 读 叠 are written in their traditional forms, which it
// keeps and the dictionary knows. 句 has none: such a form cannot be checked.
const MARKING_SAFE = new Map([['韵', '韻'], ['读', '讀'], ['叠', '疊']]);
const ANNOTATION = { rhyme: '(韵)', sentence: '(句)', pause: '(逗)' };
const CHANGE_ANNOTATION = { 平: '(换平韵)', 仄: '(换仄韵)' };

// A phrase ends at the book's mark after it: a rhyme (韵, 叶 for a rhyme of
// the other tone, 换 for a change of rhyme), a sentence end (句) or a pause
// (读). Whether a phrase end rhymes is the book's list of rhyme positions: a
// repeated phrase (叠, 重) rhymes only where its copy does. The refrain words
// of a few tunes (竹枝, 女儿 …) are sung between the words, not written, and
// count as a pause.
function kindOfMark(mark) {
  if (/[句叠重]/.test(mark)) return 'sentence';
  return 'pause';
}

// { tones: ['平'…], text: [characters], phrases: [{ start, end, kind,
// change }], rhymeTones: Map position → '平'|'仄'|'中' }, or { problem }.
// change is '平' or '仄' where the book changes the rhyme (换平韵, 换仄韵).
// The example text gives the phrase lengths (phrases of one rhyme sentence
// apart by U+3000); the marks follow each phrase's tones, the last mark of a
// sentence naming the rhyme's tone where a tune has both ("仄韵").
function parseForm(form) {
  const tones = [...form.ge_lyu_str];
  const text = [];
  const phrases = [];
  const rhymePositions = new Set(form.rhyme_pos);
  let position = 0;
  for (let s = 0; s < form.ge_lyu_sep.length; ++s) {
    const marks = [...form.ge_lyu_sep[s]];
    const lengths = (form.ci_sep[s] || '').split('\u3000').filter((part) => part).map((part) => [...part].length);
    text.push(...(form.ci_sep[s] || '').replace(/\u3000/g, ''));
    let at = 0;
    for (let k = 0; k < lengths.length; ++k) {
      const start = position;
      for (let n = 0; n < lengths[k]; ++n, ++at, ++position) {
        if (marks[at] !== tones[position]) return { problem: 'the tones and the marked tones of the book differ' };
      }
      let mark = '';
      if (k === lengths.length - 1) {
        mark = marks.slice(at).join('');
        at = marks.length;
      } else {
        while (at < marks.length && !TONES.includes(marks[at])) mark += marks[at++];
      }
      const rhymes = rhymePositions.has(position - 1);
      const marked = /[韵叶换]/.test(mark);
      if (marked ? !rhymes : rhymes && !/[叠重]/.test(mark)) return { problem: 'the rhyme marks and the rhyme positions of the book differ' };
      const changeTo = mark.match(/换([平仄])?韵/);
      const change = changeTo ? changeTo[1] || tones[position - 1] : null;
      phrases.push({ start, end: position, kind: rhymes ? 'rhyme' : mark ? kindOfMark(mark) : 'sentence', change });
    }
    if (at !== marks.length) return { problem: 'the example text and the marks of the book differ in length' };
  }
  if (position !== tones.length || text.length !== tones.length)
    return { problem: 'the example text and the tones of the book differ in length' };
  const rhymeTones = new Map(form.rhyme_pos.map((p) => [p, tones[p]]));
  markClassChanges(phrases, form.yun_classify || {}, tones);
  return { tones, text: [...gbkSpelling(text.join(''))], phrases, rhymeTones };
}

// A rhyme of another class than the rhyme before it and of the same tone
// changes the rhyme as well, where the book's marks do not say so: no change
// of tone shows it.
function markClassChanges(phrases, classes, tones) {
  const classOf = new Map();
  for (const [key, positions] of Object.entries(classes)) for (const p of positions) classOf.set(Math.abs(p), key);
  let previous = null;
  for (const phrase of phrases.filter((p) => p.kind === 'rhyme')) {
    const at = { tone: tones[phrase.end - 1], class: classOf.get(phrase.end - 1) };
    if (previous && !phrase.change && at.tone === previous.tone && at.class !== previous.class) phrase.change = at.tone;
    previous = at;
  }
}

// Rows as character ranges [start, end): one phrase a row where the form has
// at most 28 phrases; otherwise neighbouring phrases share a row of at most
// 10 characters, joined across a pause first, then the shortest joins (the
// fewest and cheapest joins that bring the form down to 28 rows). Only a
// form too long for any such joining (莺啼序) has phrases cut across two
// rows. Returns the rows, or the reason the form does not fit the sheet.
const PAUSE_JOIN = 1;
const OTHER_JOIN = 4;
const CUT_INSIDE_PHRASE = 100;

function layoutRows(phrases) {
  const n = phrases[phrases.length - 1].end;
  const kindOfEnd = new Map(phrases.map((p) => [p.end, p.kind]));
  const joinCost = (at, rowLength) =>
    kindOfEnd.get(at) === 'pause' ? PAUSE_JOIN : OTHER_JOIN + rowLength / MAX_ROW_LENGTH;
  // cost[r][i]: the cheapest way to lay the first i characters in r rows.
  const cost = Array.from({ length: MAX_ROWS + 1 }, () => new Array(n + 1).fill(Infinity));
  const from = Array.from({ length: MAX_ROWS + 1 }, () => new Array(n + 1).fill(-1));
  cost[0][0] = 0;
  for (let r = 1; r <= MAX_ROWS; ++r) {
    for (let i = 1; i <= n; ++i) {
      const cut = kindOfEnd.has(i) ? 0 : CUT_INSIDE_PHRASE;
      let joins = 0;
      for (let j = i - 1; j >= 0 && i - j <= MAX_ROW_LENGTH; --j) {
        if (j < i - 1 && kindOfEnd.has(j + 1)) joins += joinCost(j + 1, i - j);
        const total = cost[r - 1][j] + joins + cut;
        if (total < cost[r][i]) {
          cost[r][i] = total;
          from[r][i] = j;
        }
      }
    }
  }
  let best = -1;
  for (let r = 1; r <= MAX_ROWS; ++r) if (cost[r][n] < Infinity && (best < 0 || cost[r][n] < cost[best][n])) best = r;
  if (best < 0) return { problem: `${n} characters do not fit ${MAX_ROWS} rows of ${MAX_ROW_LENGTH}` };
  const rows = [];
  for (let r = best, i = n; r > 0; i = from[r][i], --r) rows.unshift({ start: from[r][i], end: i });
  const cutPhrases = rows.filter((row) => !kindOfEnd.has(row.end)).length;
  return { rows, cutPhrases };
}

// The symbol of each position: the tone (or, where given, the tone chosen
// for a free position), and at a rhyme the rhyme of its tone.
function symbolsOf(parsed, toneAt) {
  return parsed.tones.map((tone, p) => {
    const chosen = toneAt(p);
    if (parsed.rhymeTones.has(p)) return RHYME_OF_TONE[chosen];
    return SYMBOL_OF_TONE[chosen];
  });
}

function rhythmRowsOf(rows, symbols) {
  return rows.map(({ start, end }) => symbols.slice(start, end).join(''));
}

// The example's words, each phrase end annotated as the book marks it.
function modelRowsOf(parsed, rows) {
  const annotationAt = new Map(parsed.phrases.map((phrase) => [phrase.end,
    CHANGE_ANNOTATION[phrase.change] || ANNOTATION[phrase.kind]]));
  return rows.map(({ start, end }) => {
    let row = '';
    for (let p = start; p < end; ++p) {
      const character = parsed.text[p];
      row += (MARKING_SAFE.get(character) || character) + (annotationAt.get(p + 1) || '');
    }
    return row;
  });
}

module.exports = { parseForm, layoutRows, symbolsOf, rhythmRowsOf, modelRowsOf, MAX_ROW_LENGTH, MAX_ROWS };
