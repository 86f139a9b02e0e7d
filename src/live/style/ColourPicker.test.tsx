import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ColourPicker } from './ColourPicker';

afterEach(cleanup);

describe('the colour picker', () => {
  it('takes only six typed digits, and keeps saved swatches while open', () => {
    const onChange = vi.fn();
    render(<ColourPicker value="#FF3F2ECC" onChange={onChange} />);
    expect(screen.getByText('80%')).toBeTruthy();
    const field = screen.getByRole('textbox', { name: 'Cor em hexadecimal' });
    fireEvent.change(field, { target: { value: '#12345' } });
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.change(field, { target: { value: '#123456' } });
    expect(onChange).toHaveBeenLastCalledWith('#123456');

    fireEvent.click(screen.getByRole('button', { name: 'Adicionar' }));
    fireEvent.click(screen.getByRole('button', { name: 'Adicionar' }));
    const swatches = () => screen.getAllByRole('button', { name: /^#/ }).map((button) => button.getAttribute('aria-label'));
    expect(swatches().slice(0, 2)).toEqual(['#FF3F2E', '#16A34A']);
    fireEvent.click(screen.getByRole('button', { name: 'Remover #FF3F2E' }));
    fireEvent.click(screen.getByRole('button', { name: '#2563EB' }));
    expect(swatches()[0]).toBe('#16A34A');
    expect(onChange).toHaveBeenLastCalledWith('#2563EB');
  });
});
