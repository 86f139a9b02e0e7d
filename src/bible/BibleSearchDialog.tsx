// The Bible search: book (by grid or typed reference), chapter, then the verse whose slide is
// selected once the passage is added. It holds only its own steps, reset at every opening; the
// fetch and the change of the schedule are the caller's (onAddPassage), which closes the dialog
// when the passage was added. While the chapter loads every button is disabled; when nothing
// was added the dialog stays where it was.
import { useState } from 'react';
import { Button } from '../lib/ui/Button';
import { Dialog } from '../lib/ui/Dialog';
import type { PassageChoice } from './addPassage';
import { BibleStepBar, type BibleStep } from './BibleStepBar';
import { BookGrid } from './BookGrid';
import { versesInChapter, type BibleBook } from './books';
import { NumberGrid } from './NumberGrid';

/** Where the choice was made: the verse grid or the quick button of a typed reference. */
export type PassageOrigin = 'grid' | 'quick';

export interface BibleSearchDialogProps {
  open: boolean;
  /** The active version code; shown in capitals in the title. */
  version: string;
  onClose: () => void;
  /** Fetches and adds the passage; settles when that is done, whatever came of it. */
  onAddPassage: (choice: PassageChoice, origin: PassageOrigin) => Promise<unknown>;
}

const FAILURE_LOG: Record<PassageOrigin, string> = {
  grid: 'Erro ao buscar capítulo da Bíblia:',
  quick: 'Erro ao carregar versículo direto:',
};

export function BibleSearchDialog({ open, version, onClose, onAddPassage }: BibleSearchDialogProps) {
  return (
    <Dialog open={open} onClose={onClose} escapeRank="bibleSearch" icon="menu_book" title={`Pesquisar Bíblia · ${version.toUpperCase()}`}>
      <BibleSearchSteps onAddPassage={onAddPassage} />
    </Dialog>
  );
}

function BibleSearchSteps({ onAddPassage }: Pick<BibleSearchDialogProps, 'onAddPassage'>) {
  const [step, setStep] = useState<BibleStep>(1);
  const [search, setSearch] = useState('');
  const [book, setBook] = useState<BibleBook | null>(null);
  const [chapter, setChapter] = useState<number | null>(null);
  const [loadingVerse, setLoadingVerse] = useState<number | null>(null);
  const loading = loadingVerse !== null;

  function openChapter(chosenBook: BibleBook, chosenChapter: number) {
    setBook(chosenBook);
    setChapter(chosenChapter);
    setStep(3);
  }

  async function add(choice: PassageChoice, origin: PassageOrigin) {
    setLoadingVerse(choice.verse);
    try {
      await onAddPassage(choice, origin);
    } catch (error) {
      console.error(FAILURE_LOG[origin], error);
    } finally {
      setLoadingVerse(null);
    }
  }

  return (
    <div className="flex flex-col gap-4">
      <div className="flex items-center justify-between gap-2">
        <BibleStepBar step={step} bookName={step > 1 ? (book?.name ?? null) : null} chapter={step === 3 ? chapter : null} onGoTo={setStep} disabled={loading} />
        {step > 1 && (
          <Button variant="ghost" icon="arrow_back" disabled={loading} onClick={() => setStep((step - 1) as BibleStep)}>
            Voltar
          </Button>
        )}
      </div>

      {step === 1 && (
        <BookGrid
          search={search}
          onSearch={setSearch}
          disabled={loading}
          onChooseBook={(chosen) => {
            setBook(chosen);
            setStep(2);
          }}
          onQuick={(reference) => {
            openChapter(reference.book, reference.chapter);
            if (reference.verse !== null) void add({ book: reference.book, chapter: reference.chapter, verse: reference.verse }, 'quick');
          }}
        />
      )}

      {step === 2 && book && (
        <section className="flex flex-col gap-3">
          <h3 className="text-sm font-semibold text-white/80">
            Selecione o Capítulo de {book.name} <span className="text-white/40">({book.chapters} caps)</span>
          </h3>
          <NumberGrid count={book.chapters} onChoose={(value) => openChapter(book, value)} />
        </section>
      )}

      {step === 3 && book && chapter !== null && (
        <VerseStep book={book} chapter={chapter} loadingVerse={loadingVerse} onChoose={(verse) => void add({ book, chapter, verse }, 'grid')} />
      )}
    </div>
  );
}

interface VerseStepProps {
  book: BibleBook;
  chapter: number;
  loadingVerse: number | null;
  onChoose: (verse: number) => void;
}

function VerseStep({ book, chapter, loadingVerse, onChoose }: VerseStepProps) {
  const count = versesInChapter(book.abbrev.pt, chapter);
  return (
    <section className="flex flex-col gap-3">
      <h3 className="text-sm font-semibold text-white/80">
        Selecione o Versículo Inicial de {book.name} {chapter} <span className="text-white/40">({count} versos)</span>
      </h3>
      {loadingVerse !== null && (
        <p role="status" className="text-sm text-accent">
          Carregando capítulo de {book.name} {chapter}...
        </p>
      )}
      <NumberGrid
        count={count}
        onChoose={onChoose}
        disabled={loadingVerse !== null}
        loading={loadingVerse}
        tooltip={(verse) => `${book.name} ${chapter}:${verse}`}
      />
    </section>
  );
}
