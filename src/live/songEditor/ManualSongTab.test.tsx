// The "Manual" tab through its controls: the error above the buttons and its clearing, Enter in
// a field adding, "AUTO-SPLIT" at the form's lines, and the song handed over.
import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { ManualSongTab } from './ManualSongTab';

describe('the Manual tab', () => {
  it('shows the error, clears it on typing, re-divides at its lines, and adds on Enter', () => {
    const onAdd = vi.fn();
    const onChanged = vi.fn();
    render(<ManualSongTab globalLinesPerSlide={4} onAdd={onAdd} onCancel={() => {}} onChanged={onChanged} now={() => 42} />);
    fireEvent.click(screen.getByRole('button', { name: 'ADICIONAR MÚSICA' }));
    expect(screen.getByRole('alert').textContent).toBe('O título é obrigatório.');

    const title = screen.getByRole('textbox', { name: 'Título *' });
    fireEvent.change(title, { target: { value: 'Santo' } });
    expect(screen.queryByRole('alert')).toBeNull();
    expect(onChanged).toHaveBeenLastCalledWith(true);

    const autoSplit = screen.getByRole('button', { name: 'AUTO-SPLIT' }) as HTMLButtonElement;
    expect(autoSplit.disabled).toBe(true);
    fireEvent.change(screen.getByRole('spinbutton', { name: 'Linhas:' }), { target: { value: '2' } });
    const lyrics = screen.getByRole('textbox', { name: 'Letra' }) as HTMLTextAreaElement;
    fireEvent.change(lyrics, { target: { value: ' um\n\n dois \ntrês' } });
    fireEvent.click(autoSplit);
    expect(lyrics.value).toBe('um\ndois\n\ntrês');

    fireEvent.keyDown(title, { key: 'Enter' });
    expect(onAdd).toHaveBeenCalledExactlyOnceWith({
      title: 'Santo',
      artist: 'Artista Desconhecido',
      slides: ['Santo\nArtista Desconhecido', 'um\ndois', 'três'],
      fetchedAt: 42,
      theme: { linesPerSlide: 2 },
    });
  });
});
