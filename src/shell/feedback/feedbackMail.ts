// The feedback goes out through the operator's own mail program: a mailto link to the support
// address. Subject and body are percent-encoded whole, so nothing typed ("&", "?", "#", a line
// break) can add a header or a parameter to the link.
export interface FeedbackFields {
  name: string;
  email: string;
  church: string;
  message: string;
}

const SUBJECT = 'Feedback Hinova PRO';

/** The body's lines, joined by CRLF as mail bodies are. */
export function feedbackBody({ name, email, church, message }: FeedbackFields): string {
  return [`Nome: ${name}`, `E-mail: ${email}`, `Igreja: ${church}`, '', 'Mensagem:', message].join('\r\n');
}

export function feedbackMailLink(supportAddress: string, fields: FeedbackFields): string {
  return `mailto:${supportAddress}?subject=${encodeURIComponent(SUBJECT)}&body=${encodeURIComponent(feedbackBody(fields))}`;
}
