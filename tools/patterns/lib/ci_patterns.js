'use strict';
// Ci patterns by consensus over the instances of each tune, the way the ci
// registers were compiled: the tune's dominant shape, then for every position
// the tones its instances use, then the phrase ends that rhyme.

const { parseInstance, UNKNOWN_TUNE } = require('./song_ci');
const { rhymeSectionOf } = require('./ci_rhymes');
const { LEVEL, OBLIQUE } = require('./rhyme_dictionary');
const { isGbkEncodable } = require('./gbk');
const { cleanForTonePass, judgeRow, tonesOfText, selfFit } = require('./judging');

const MIN_INSTANCES = 10;
const MAX_ROWS = 28;
// A position is fixed when this share of the instances that have a known tone
// there agree; otherwise either tone is accepted.
const FIXED_TONE_SHARE = 0.8;
// Two phrase ends rhyme when they share a rhyme section in this share of the
// instances; a coincidence stays far below it.
const RHYME_SHARE = 0.5;
// An instance may differ from the tune's shape in this many phrases (a
// phrase one or two characters longer or shorter, as variants and dropped or
// added words make it) and still count as written in that shape; where pause
// marks differ but the characters line up, it differs in nothing.
const MAX_PHRASE_DIFFERENCES = 3;
const MAX_LENGTH_DIFFERENCE = 2;
// Characters that marking removes from a line: a model text holding them
// would shift its positions; "□" is a character the corpus lost.
const REMOVED_BY_MARKING = /[韵读句叠□]/;

const PAUSE = '、';

function cutsOf(phrases) {
  const cuts = [];
  let end = 0;
  for (const phrase of phrases) {
    end += [...phrase].length;
    cuts.push(end);
  }
  return cuts;
}

const lengthsOf = (cuts) => cuts.map((end, i) => end - (i === 0 ? 0 : cuts[i - 1]));

// Lines an instance up with a shape phrase by phrase, one or two phrases on
// either side at a time (a pause marked on one side only). Returns, for each
// position of the shape, the instance position written there (-1 where the
// phrases differ in length; their last positions still match), and the
// number of phrases that differ; null when more than allowed differ.
function alignToShape(instanceCuts, shapeCuts) {
  const a = lengthsOf(instanceCuts);
  const b = lengthsOf(shapeCuts);
  const m = a.length;
  const n = b.length;
  const INF = Infinity;
  const cost = Array.from({ length: m + 1 }, () => new Array(n + 1).fill(INF));
  const step = Array.from({ length: m + 1 }, () => new Array(n + 1).fill(null));
  cost[0][0] = 0;
  const moves = [[1, 1], [2, 1], [1, 2]];
  for (let i = 0; i <= m; ++i) {
    for (let j = 0; j <= n; ++j) {
      if (cost[i][j] === INF || cost[i][j] > MAX_PHRASE_DIFFERENCES) continue;
      for (const [di, dj] of moves) {
        if (i + di > m || j + dj > n) continue;
        const left = a.slice(i, i + di).reduce((x, y) => x + y, 0);
        const right = b.slice(j, j + dj).reduce((x, y) => x + y, 0);
        const difference = Math.abs(left - right);
        if (difference > MAX_LENGTH_DIFFERENCE) continue;
        const total = cost[i][j] + (difference === 0 ? 0 : 1);
        if (total < cost[i + di][j + dj]) {
          cost[i + di][j + dj] = total;
          step[i + di][j + dj] = [di, dj];
        }
      }
    }
  }
  if (cost[m][n] > MAX_PHRASE_DIFFERENCES) return null;
  const positions = new Array(shapeCuts[n - 1]).fill(-1);
  for (let i = m, j = n; i > 0 || j > 0; ) {
    const [di, dj] = step[i][j];
    const instanceStart = i - di === 0 ? 0 : instanceCuts[i - di - 1];
    const instanceEnd = instanceCuts[i - 1];
    const shapeStart = j - dj === 0 ? 0 : shapeCuts[j - dj - 1];
    const shapeEnd = shapeCuts[j - 1];
    if (instanceEnd - instanceStart === shapeEnd - shapeStart) {
      for (let k = 0; k < shapeEnd - shapeStart; ++k) positions[shapeStart + k] = instanceStart + k;
    } else {
      positions[shapeEnd - 1] = instanceEnd - 1;
    }
    i -= di;
    j -= dj;
  }
  return { positions, differences: cost[m][n] };
}

// The shape that most instances follow exactly (pause marks aside); ties go
// to the one that most follow with a few phrases different.
function dominantShape(instances) {
  const exact = new Map();
  for (const instance of instances) {
    const key = instance.cuts.join(',');
    if (!exact.has(key)) exact.set(key, { cuts: instance.cuts, count: 0 });
    exact.get(key).count += 1;
  }
  const candidates = [...exact.values()].sort((a, b) => b.count - a.count).slice(0, 8);
  let best = null;
  for (const candidate of candidates) {
    const members = [];
    for (const instance of instances) {
      const alignment = alignToShape(instance.cuts, candidate.cuts);
      if (alignment) members.push({ instance, ...alignment });
    }
    const strict = members.filter((member) => member.differences === 0).length;
    if (!best || strict > best.strict || (strict === best.strict && members.length > best.members.length))
      best = { cuts: candidate.cuts, members, strict };
  }
  return best;
}

// Rows of the pattern: the shape's phrases, with a pause cut joined to the
// next phrase where the tune would otherwise not fit the sheet.
function rowsOf(cuts, pauseAt) {
  const rows = cuts.map((end, i) => ({ start: i === 0 ? 0 : cuts[i - 1], end, pauses: [] }));
  for (let i = 0; i < rows.length - 1 && rows.length > MAX_ROWS; ) {
    if (pauseAt.has(rows[i].end)) {
      const [row, next] = [rows[i], rows[i + 1]];
      rows.splice(i, 2, { start: row.start, end: next.end, pauses: [...row.pauses, row.end, ...next.pauses] });
    } else {
      ++i;
    }
  }
  return rows;
}

// A cut of the shape is a pause when the instances written exactly in the
// shape mostly mark it "、" or leave it out.
function isPause(strictMembers, cut) {
  const counts = new Map();
  for (const { instance } of strictMembers) {
    const index = instance.cuts.indexOf(cut);
    const mark = index < 0 ? PAUSE : instance.marks[index];
    counts.set(mark, (counts.get(mark) ?? 0) + 1);
  }
  const pauses = counts.get(PAUSE) ?? 0;
  return pauses > 0 && [...counts.values()].every((count) => pauses >= count);
}

function characterAt(member, position) {
  const index = member.positions[position];
  return index < 0 ? null : member.instance.characters[index];
}

function toneCounts(members, length, dictionary) {
  const counts = Array.from({ length }, () => ({ level: 0, oblique: 0 }));
  for (const member of members) {
    for (let position = 0; position < length; ++position) {
      const character = characterAt(member, position);
      if (character === null) continue;
      const tone = dictionary.toneOf(character);
      if (tone === LEVEL) counts[position].level += 1;
      else if (tone === OBLIQUE) counts[position].oblique += 1;
    }
  }
  return counts;
}

function symbolOf({ level, oblique }) {
  const known = level + oblique;
  if (known === 0) return '⊙';
  if (level >= FIXED_TONE_SHARE * known) return '○';
  if (oblique >= FIXED_TONE_SHARE * known) return '●';
  return '⊙';
}

// Row ends that rhyme with another row end of the same instance in most
// instances of the shape.
function rhymingEnds(members, ends, dictionary) {
  const sections = members.map((member) => ends.map((end) => {
    const character = characterAt(member, end - 1);
    return character === null ? null : rhymeSectionOf(character, dictionary);
  }));
  const rhyming = new Set();
  for (let j = 0; j < ends.length; ++j) {
    for (let k = 0; k < ends.length; ++k) {
      if (k === j) continue;
      let both = 0;
      let same = 0;
      for (const row of sections) {
        if (row[j] === null || row[k] === null) continue;
        ++both;
        if (row[j] === row[k]) ++same;
      }
      if (both > 0 && same >= RHYME_SHARE * both) {
        rhyming.add(ends[j]);
        break;
      }
    }
  }
  return rhyming;
}

function annotationOf(end, rhymes, pauses) {
  if (rhymes.has(end)) return '(韵)';
  return pauses.has(end) ? '(逗)' : '(句)';
}

function modelRowsOf(instance, rows, rhymes, pauses) {
  return rows.map((row) => {
    let text = '';
    let start = row.start;
    for (const pause of [...row.pauses, row.end]) {
      text += instance.characters.slice(start, pause).join('') + annotationOf(pause, rhymes, pauses);
      start = pause;
    }
    return text;
  });
}

// Share of judged positions of one instance that fit the pattern, as if the
// instance were typed into the line boxes row by row.
function instanceFit(instance, rows, rhythmRows, dictionary) {
  let fitting = 0;
  let judged = 0;
  rows.forEach((row, i) => {
    const line = cleanForTonePass(instance.characters.slice(row.start, row.end).join(''));
    const result = judgeRow(rhythmRows[i], tonesOfText(line, dictionary));
    fitting += result.fitting;
    judged += result.judged;
  });
  return judged === 0 ? 0 : fitting / judged;
}

function deriveTune(tune, poems, dictionary) {
  const instances = [];
  for (const poem of poems) {
    const parsed = parseInstance(poem.text);
    if (!parsed) continue;
    const characters = parsed.phrases.flatMap((phrase) => [...phrase]);
    instances.push({ ...poem, ...parsed, characters, cuts: cutsOf(parsed.phrases) });
  }
  const base = { tune, written: poems.length, parsed: instances.length };
  if (instances.length === 0) return { ...base, skipped: '没有可用的实例' };
  const shape = dominantShape(instances);
  const strictMembers = shape.members.filter((member) => member.differences === 0);
  const counted = { shapeInstances: shape.members.length, exactInstances: strictMembers.length };
  if (shape.members.length < MIN_INSTANCES)
    return { ...base, ...counted, skipped: `主体格式实例不足${MIN_INSTANCES}首` };
  const pauses = new Set(shape.cuts.slice(0, -1).filter((cut) => isPause(strictMembers, cut)));
  const rows = rowsOf(shape.cuts, pauses);
  if (rows.length > MAX_ROWS)
    return { ...base, ...counted, skipped: `超过${MAX_ROWS}行（${rows.length}行）` };
  const length = shape.cuts[shape.cuts.length - 1];
  const counts = toneCounts(shape.members, length, dictionary);
  const symbols = counts.map(symbolOf);
  const rhymes = rhymingEnds(shape.members, rows.map((row) => row.end), dictionary);
  for (const end of rhymes) {
    const { level, oblique } = counts[end - 1];
    symbols[end - 1] = level >= oblique ? '△' : '▲';
  }
  const rhythmRows = rows.map((row) => symbols.slice(row.start, row.end).join(''));

  let model = null;
  for (const { instance } of strictMembers) {
    const text = instance.characters.join('');
    if (REMOVED_BY_MARKING.test(text) || !isGbkEncodable(text)) continue;
    const modelRows = modelRowsOf(instance, rows, rhymes, pauses);
    const fit = selfFit(rhythmRows, modelRows, dictionary);
    const score = fit.fitting / fit.judged;
    if (!model || score > model.score || (score === model.score && instance.fame > model.instance.fame))
      model = { instance, modelRows, score };
  }
  if (!model) return { ...base, ...counted, skipped: '没有可作范文的实例' };

  return {
    ...base,
    name: tune,
    kind: 'ci',
    ...counted,
    rows,
    rhythmRows,
    modelRows: model.modelRows,
    source: `${model.instance.author.replace(/\d+$/, '')}《${tune}》`,
    instanceFits: strictMembers.map(({ instance }) => instanceFit(instance, rows, rhythmRows, dictionary)),
  };
}

// Every tune of the corpus, most written first; the ones that can be trusted
// carry a pattern, the others say why they were left out.
function deriveCiPatterns(poems, dictionary) {
  const byTune = new Map();
  for (const poem of poems) {
    if (poem.tune === UNKNOWN_TUNE) continue;
    if (!byTune.has(poem.tune)) byTune.set(poem.tune, []);
    byTune.get(poem.tune).push(poem);
  }
  const tunes = [...byTune.entries()]
    .filter(([, tunePoems]) => tunePoems.length >= MIN_INSTANCES)
    .sort((a, b) => b[1].length - a[1].length);  // stable: first written first on ties
  return tunes.map(([tune, tunePoems]) => deriveTune(tune, tunePoems, dictionary));
}

module.exports = {
  deriveCiPatterns, alignToShape, MIN_INSTANCES, MAX_ROWS, FIXED_TONE_SHARE, RHYME_SHARE, MAX_PHRASE_DIFFERENCES,
  MAX_LENGTH_DIFFERENCE,
};
