// The QR code of the remote address as an image; null while it is being made or when making it
// failed (the address can still be copied).
import { useEffect, useState } from 'react';
import QRCode from 'qrcode';

const QR_OPTIONS = { margin: 1, width: 440, color: { dark: '#000000', light: '#ffffff' } } as const;

export function useQrImage(text: string | null): string | null {
  const [image, setImage] = useState<string | null>(null);
  useEffect(() => {
    setImage(null);
    if (!text) return;
    let current = true;
    QRCode.toDataURL(text, QR_OPTIONS).then(
      (url) => current && setImage(url),
      (error: unknown) => console.error('Erro ao gerar o QR Code do controle remoto:', error),
    );
    return () => {
      current = false;
    };
  }, [text]);
  return image;
}
