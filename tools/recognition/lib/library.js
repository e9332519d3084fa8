'use strict';
// The shipped pattern library and tune index, as the checker reads them: a
// recognised pattern counts as the labelled tune when the index puts both
// names in one tune (a tune, its aliases and its forms), or when the label is
// one the library's generator reads as that tune (its corpus spellings:
// 木兰花 → 玉楼春; the tune of the same name with 令, 慢, 近, 引 or 近拍, as
// the Song poets wrote 浪淘沙 for 浪淘沙令), or a published alias
// (lib/published_aliases.js).

const fs = require('fs');
const path = require('path');

const { CORPUS_NAMES } = require('../../patterns/lib/corpus_names');
const { PUBLISHED_ALIASES } = require('./published_aliases');

const GBK = new TextDecoder('gbk', { fatal: true });
const NAME_ENDINGS = ['令', '慢', '近', '引', '近拍'];

function gbkLines(file) {
  if (!fs.existsSync(file)) return [];
  return GBK.decode(fs.readFileSync(file)).split('\r\n');
}

// The characters of a text that take a position, annotations left out.
function charactersOf(text) {
  return [...text.replace(/\([^)]*\)/g, '')].filter((c) => c === '□' || /\p{Script=Han}/u.test(c)).join('');
}

// Name, number of positions (pattern symbols) and model text of every pattern.
function readPatterns(dataDir) {
  const lines = gbkLines(path.join(dataDir, 'gl.dat'));
  const patterns = [];
  for (let i = 0; i + 2 < lines.length; i += 3) {
    const positions = [...lines[i + 1]].filter((c) => '○●⊙◎△▲'.includes(c)).length;
    if (lines[i]) patterns.push({ name: lines[i], positions, example: charactersOf(lines[i + 2]) });
  }
  return patterns;
}

// name, aliases, pinyin, initials, pinyin keys, pattern names. A pattern or
// tune name belongs to one tune; an alias may name several (柳枝: 杨柳枝 and
// 添声杨柳枝), and a label that is such an alias counts for each.
function readTuneIndex(dataDir) {
  const tuneOf = new Map();
  const tunesOfAlias = new Map();
  for (const line of gbkLines(path.join(dataDir, 'cipai.dat'))) {
    if (!line) continue;
    const [name, aliases, , , , patterns] = line.split(',');
    for (const other of [name, ...(patterns || '').split('|')]) {
      if (other && !tuneOf.has(other)) tuneOf.set(other, name);
    }
    for (const alias of (aliases || '').split('|').filter(Boolean)) {
      if (!tunesOfAlias.has(alias)) tunesOfAlias.set(alias, []);
      tunesOfAlias.get(alias).push(name);
    }
  }
  return { tuneOf, tunesOfAlias };
}

class Library {
  constructor(dataDir) {
    this.patterns = readPatterns(dataDir);
    ({ tuneOf: this.tuneOf, tunesOfAlias: this.tunesOfAlias } = readTuneIndex(dataDir));
    this.examples = new Set(this.patterns.map((pattern) => pattern.example));
  }

  // A pattern book's forms are often drawn from one poem: such a poem is no
  // test of recognition.
  isExample(text) {
    return this.examples.has(charactersOf(text));
  }

  tune(name) {
    return this.tuneOf.get(name) || name;
  }

  // The tunes a name stands for: its own, and every tune it is an alias of.
  tunesNamed(name) {
    const own = this.tuneOf.has(name) ? [this.tune(name)] : [];
    return [...own, ...(this.tunesOfAlias.get(name) || [])];
  }

  // Every tune of the index a label may name.
  tunesOfLabel(label) {
    const named = [label, CORPUS_NAMES.get(label), PUBLISHED_ALIASES.get(label)].filter(Boolean);
    const names = named.flatMap((name) => [name, ...NAME_ENDINGS.map((ending) => name + ending)]);
    return new Set([label, ...names.flatMap((name) => this.tunesNamed(name))]);
  }

  sameTune(patternName, label) {
    return this.tunesOfLabel(label).has(this.tune(patternName));
  }

  // The library's forms of the labelled tune.
  formsOf(label) {
    return this.patterns.filter((pattern) => this.sameTune(pattern.name, label));
  }
}

module.exports = { Library, charactersOf };
