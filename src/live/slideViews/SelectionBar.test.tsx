import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { SelectionBar } from './SelectionBar';

describe('the multi-selection bar', () => {
  it('groups by preset, by the trimmed other name on Enter (never a blank one), or removes the group', () => {
    const onGroup = vi.fn();
    render(<SelectionBar count={2} onGroup={onGroup} onClose={() => {}} />);
    expect(screen.getByText('2 slides')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Pré-Refrão' }));
    const other = screen.getByRole('textbox', { name: 'Outro nome…' });
    fireEvent.change(other, { target: { value: '   ' } });
    fireEvent.keyDown(other, { key: 'Enter' });
    fireEvent.change(other, { target: { value: '  Coda  ' } });
    fireEvent.keyDown(other, { key: 'Enter' });
    fireEvent.click(screen.getByRole('button', { name: 'Remover grupo' }));
    expect(onGroup.mock.calls).toEqual([['Pré-Refrão'], ['Coda'], [null]]);
  });

  it('offers only the count and the close button where the item has no sections', () => {
    const onClose = vi.fn();
    render(<SelectionBar count={1} onClose={onClose} />);
    expect(screen.getByText('1 slide')).toBeTruthy();
    expect(screen.queryByText('Agrupar como')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Cancelar (Esc)' }));
    expect(onClose).toHaveBeenCalledOnce();
  });
});
