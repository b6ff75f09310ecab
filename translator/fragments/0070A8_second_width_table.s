; Column width steps used when bit 3 of byte +144 is set (16 words, indexed
; by twice a width code, read by the placement code at $007148). Run as code
; from $0070A8 the words are compares and bit tests that only set the flags;
; the placement code at $0070C8 follows.
        org     $0070A8
        .word   $0C00                   ; 0070A8 cmpi.b #$80, d0
        .word   $0080                   ; 0070AA
        .word   $0C00                   ; 0070AC cmpi.b #$80, d0
        .word   $0080                   ; 0070AE
        .word   $0C00                   ; 0070B0 cmpi.b #$80, d0
        .word   $0080                   ; 0070B2
        .word   $0C00                   ; 0070B4 cmpi.b #$80, d0
        .word   $0080                   ; 0070B6
        .word   $0100                   ; 0070B8 btst d0, d0
        .word   $0C00                   ; 0070BA cmpi.b #$80, d0
        .word   $0080                   ; 0070BC
        .word   $0C00                   ; 0070BE cmpi.b #$80, d0
        .word   $0080                   ; 0070C0
        .word   $0C00                   ; 0070C2 cmpi.b #$80, d0
        .word   $0080                   ; 0070C4
        .word   $0100                   ; 0070C6 btst d0, d0
