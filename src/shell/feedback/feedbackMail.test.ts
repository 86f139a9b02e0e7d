import { describe, expect, it } from 'vitest';
import { feedbackMailLink } from './feedbackMail';

describe('feedback mail link', () => {
  it.each([
    ['plain fields', { name: 'Ana', email: 'ana@igreja.org', church: 'Batista Central', message: 'Gostei muito.' }],
    [
      'characters that would split the link',
      { name: 'Zé & Cia', email: 'a+b@x.org', church: 'Igreja ?#=%', message: 'Linha 1\nLinha 2&cc=intruso@x.org\r\nbcc:x#fim' },
    ],
    ['accents and an empty optional field', { name: 'Conceição Araújo', email: 'c@x.org', church: '', message: 'Coração, louvor, ação.' }],
  ])('%s come back exactly from the link', (_, fields) => {
    const link = feedbackMailLink('suporte@hinovapro.com.br', fields);
    const url = new URL(link);
    expect(url.protocol).toBe('mailto:');
    expect(url.pathname).toBe('suporte@hinovapro.com.br');
    expect([...url.searchParams.keys()]).toEqual(['subject', 'body']);
    expect(url.searchParams.get('subject')).toBe('Feedback Hinova PRO');
    const lines = url.searchParams.get('body')!.split('\r\n');
    expect(lines.slice(0, 5)).toEqual([`Nome: ${fields.name}`, `E-mail: ${fields.email}`, `Igreja: ${fields.church}`, '', 'Mensagem:']);
    expect(lines.slice(5).join('\r\n')).toBe(fields.message);
    expect(link).not.toMatch(/[\s#]/);
  });
});
