; the frame hook when bits 2-3 of byte +125 are set
        org     $014C9E
        jsr     $01A9B4.l               ; 014C9E returns to 014CA4
