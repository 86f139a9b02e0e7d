// The lyrics editor driven through its controls: the block tools act at the remembered caret
// and both modes edit one text; every way out asks before discarding a change.
import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { LyricsEditorDialog } from './LyricsEditorDialog';

const SONG = { id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo\nCoral', 'um\ndois\ntrês', 'quatro'] };

function open(ask = vi.fn(async () => true)) {
  const onSave = vi.fn();
  const onClose = vi.fn();
  render(<LyricsEditorDialog item={SONG} globalLinesPerSlide={4} onSave={onSave} onClose={onClose} ask={ask} />);
  return { onSave, onClose, ask };
}

const blockBox = (n: number) => screen.getByRole('textbox', { name: `Texto do bloco ${n}` }) as HTMLTextAreaElement;
const tool = (n: number, name: string) => within(screen.getAllByTestId('lyrics-block')[n - 1]).getByRole('button', { name });

describe('the lyrics editor', () => {
  it('splits at the remembered caret, groups, and the text mode shows the marker; the save carries it', () => {
    const { onSave } = open();
    const box = blockBox(1);
    box.setSelectionRange(4, 4);
    fireEvent.select(box);
    fireEvent.click(tool(1, 'Dividir no cursor (a linha do cursor começa um novo slide)'));
    expect(blockBox(1).value).toBe('um');
    expect(blockBox(2).value).toBe('dois\ntrês');
    fireEvent.change(screen.getByRole('combobox', { name: 'Grupo do bloco 2' }), { target: { value: 'Refrão' } });
    fireEvent.click(tool(3, 'Mover para cima'));

    fireEvent.click(screen.getByRole('button', { name: 'Texto' }));
    const text = screen.getByRole('textbox', { name: 'Letra' }) as HTMLTextAreaElement;
    expect(text.value).toBe('um\n\nquatro\n\n[Refrão]\ndois\ntrês');

    text.setSelectionRange(0, 0);
    fireEvent.click(screen.getByRole('button', { name: 'Ponte' }));
    expect(text.value.startsWith('[Ponte]\num')).toBe(true);
    expect(text.selectionStart).toBe('[Ponte]\n'.length);

    fireEvent.click(screen.getByRole('button', { name: 'SALVAR ALTERAÇÕES' }));
    expect(onSave.mock.calls[0][0]).toMatchObject({ slides: ['um', 'quatro', 'dois\ntrês'], slideGroups: ['Ponte', null, 'Refrão'] });
  });

  it('closes at once while nothing changed', () => {
    const { onClose, ask } = open();
    fireEvent.click(screen.getByRole('button', { name: 'CANCELAR' }));
    expect(ask).not.toHaveBeenCalled();
    expect(onClose).toHaveBeenCalledOnce();
  });

  it.each([
    [true, 1],
    [false, 0],
  ])('with a change, asks first; answered %s it closes %i times', async (answer, closes) => {
    const { onClose, ask } = open(vi.fn(async () => answer));
    fireEvent.change(screen.getByRole('textbox', { name: 'Tom' }), { target: { value: 'G' } });
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Fechar' }));
    });
    expect(ask).toHaveBeenCalledExactlyOnceWith('Descartar as alterações não salvas?');
    expect(onClose).toHaveBeenCalledTimes(closes);
  });
});
