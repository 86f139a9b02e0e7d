// Test page: the Bible search, the translation menu and the two Bible services (fixture servers
// named on the page address, ?bibleApi=…&bibleCollection=…) wired the way the live control
// screen wires them, with a list of the schedule's items and a preview of the selected slide
// and its reference.
import '../../../src/app/index.css';
import '../../../src/app/fonts.css';
import { useEffect, useRef, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { AddVersesButton } from '../../../src/bible/AddVersesButton';
import { addPassage, fetchPassage, type ItemSelection, type PassageChoice } from '../../../src/bible/addPassage';
import { BibleSearchDialog } from '../../../src/bible/BibleSearchDialog';
import { bibleSources } from '../../../src/bible/programSources';
import { applySwitch, fetchSwitch, planSwitch } from '../../../src/bible/switchVersion';
import { INITIAL_SOURCE, type ActiveSource } from '../../../src/bible/translations';
import { TranslationMenu } from '../../../src/bible/TranslationMenu';
import { notify, Toaster } from '../../../src/lib/ui/toast';
import { installEscapeKey } from '../../../src/lib/ui/useEscapeClose';
import { displaySlides } from '../../../src/live/displaySlides';
import type { ScheduleItem } from '../../../src/model/records';
import { slideText } from '../../../src/model/slideValue';
import { passageReference } from '../../../src/render/passageReference';

const SCHEDULE = 'culto';

interface Working {
  items: ScheduleItem[];
  selection: ItemSelection | null;
  source: ActiveSource;
  searchId: number | null;
}

function Page() {
  const [working, setWorking] = useState<Working>({ items: [], selection: null, source: INITIAL_SOURCE, searchId: null });
  const current = useRef(working);
  current.current = working;
  const openings = useRef(0);
  useEffect(() => installEscapeKey(window), []);

  const selected = working.items.find((item) => working.selection && String(item.id) === String(working.selection.itemId));
  const slides = selected ? displaySlides(selected, 4) : [];
  const slide = working.selection ? slideText(slides[working.selection.slideIndex] ?? '') : '';

  async function onAddPassage(choice: PassageChoice) {
    const asked = current.current;
    const ask = { ...choice, scheduleId: SCHEDULE, searchId: asked.searchId ?? -1, source: asked.source };
    const verses = await fetchPassage(bibleSources(), ask.source, choice.book, choice.chapter);
    const now = current.current;
    const outcome = addPassage({ scheduleId: SCHEDULE, searchId: now.searchId, items: now.items }, ask, verses, Date.now());
    if (outcome.kind === 'added') setWorking({ items: outcome.items, selection: outcome.selection, source: outcome.source, searchId: null });
  }

  async function onChooseVersion(code: string) {
    const plan = planSwitch(SCHEDULE, current.current.items, current.current.selection?.itemId ?? null, code);
    setWorking((state) => ({ ...state, source: plan.source }));
    if (!plan.ask) return;
    const verses = await fetchSwitch(bibleSources(), plan.ask);
    const outcome = applySwitch(SCHEDULE, current.current.items, plan.ask, verses, Date.now());
    if (outcome.kind === 'switched') setWorking((state) => ({ ...state, items: outcome.items }));
    if (outcome.kind === 'unavailable') notify.error(outcome.message);
  }

  return (
    <main className="flex gap-6 p-8 text-white">
      <aside className="flex w-72 flex-col gap-3">
        <ul aria-label="Passagens">
          {working.items.map((item) => (
            <li key={item.id} aria-selected={item === selected}>
              {item.title}
            </li>
          ))}
        </ul>
        <AddVersesButton onClick={() => setWorking((state) => ({ ...state, searchId: ++openings.current }))} />
      </aside>
      <section aria-label="Prévia" className="flex flex-col gap-2">
        <p data-testid="slide-index">{working.selection?.slideIndex ?? ''}</p>
        <p data-testid="slide-text">{slide}</p>
        <p data-testid="reference">{selected ? passageReference(selected.title, slide) : ''}</p>
        <p data-testid="active-version">{working.source.version}</p>
        {selected?.type === 'bible' && <TranslationMenu version={selected.version} onChoose={(code) => void onChooseVersion(code)} />}
      </section>
      <BibleSearchDialog
        open={working.searchId !== null}
        version={working.source.version}
        onClose={() => setWorking((state) => ({ ...state, searchId: null }))}
        onAddPassage={onAddPassage}
      />
      <Toaster />
    </main>
  );
}

createRoot(document.getElementById('root')!).render(<Page />);
