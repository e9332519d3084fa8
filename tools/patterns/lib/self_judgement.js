'use strict';
// Every model text judged against its own form as 详评 judges a poem: the
// first poem a poet tries a form on. The faults left are rhymes the book's
// example mixes across 词林正韵 sections beyond what Song practice excuses,
// named among the rhymes of their stanza (formFiles: stanzas.dat and
// huanyun.dat, name → bytes).

const { checkBatch, withLibrary } = require('./engine');

// { judged, passing, rhymeMixes: Map 'section/section' → count, failing:
// [{ name, messages, places: [{ line, pos }] }] }; throws when a model text has a fault other than
// a rhyme: its form or its model text would be wrong.
async function judgeModelTexts(patterns, libraryBytes, dataDir, formFiles) {
  const poems = patterns.map((pattern) => ({ text: pattern.modelRows.join('\n'), pattern: pattern.name }));
  const reports = await withLibrary(dataDir, libraryBytes, (dir) => checkBatch(poems, dir, { judge: true }),
    formFiles);
  const figure = { judged: patterns.length, passing: 0, rhymeMixes: new Map(), failing: [] };
  reports.forEach((report, i) => {
    if (report.verdict.ok) {
      ++figure.passing;
      return;
    }
    const faults = report.verdict.items.filter((item) => item.kind === 'fault');
    const other = faults.find((item) => item.rule !== '押韵');
    if (other) throw new Error(`${patterns[i].name}: its model text: ${other.message}`);
    figure.failing.push({
      name: patterns[i].name, messages: faults.map((item) => item.message),
      places: faults.map(({ line, pos }) => ({ line, pos })),
    });
    for (const item of faults) {
      const sections = [...new Set(item.message.match(/第[一二三四五六七八九十]+部|别部/g))].sort().join('/');
      figure.rhymeMixes.set(sections, (figure.rhymeMixes.get(sections) || 0) + 1);
    }
  });
  return figure;
}

module.exports = { judgeModelTexts };
