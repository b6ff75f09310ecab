; collision pass, hit on a target whose parent (A0) is held by A3: the
; parent's holder drops its attacker word +170; unless the parent itself
; still attacks, both get their handlers back (+0 and +174 exchanged, bit 7
; of +230 cleared), the holder only when its word +172 is clear too.
; Then the attacker half of the registration: the box kinds into +170/+171
; of A1, the target into +178, the hold handler once (bit 7 of +230), and a
; target of class 4 hands its marks (and words +190/+192) to its parent.
        org     $00328C
        clr.w   170(a3)                 ; 00328C
        tst.w   170(a0)                 ; 003290
        bne.w   $0032C0                 ; 003294
        move.l  (a0), d3                ; 003298
        move.l  174(a0), (a0)           ; 00329A
        move.l  d3, 174(a0)             ; 00329E
        andi.b  #$7F, 230(a0)           ; 0032A2
        tst.w   172(a3)                 ; 0032A8
        bne.w   $0032C0                 ; 0032AC
        move.l  (a3), d3                ; 0032B0
        move.l  174(a3), (a3)           ; 0032B2
        move.l  d3, 174(a3)             ; 0032B6
        andi.b  #$7F, 230(a3)           ; 0032BA
        move.b  (a2), 170(a1)           ; 0032C0
        move.b  (a6), 171(a1)           ; 0032C4
        move.l  a4, 178(a1)             ; 0032C8
        tst.b   230(a1)                 ; 0032CC
        bmi.w   $0032E4                 ; 0032D0
        move.l  (a1), d3                ; 0032D4
        move.l  174(a1), (a1)           ; 0032D6
        move.l  d3, 174(a1)             ; 0032DA
        ori.b   #$80, 230(a1)           ; 0032DE
        cmpi.b  #4, 245(a4)             ; 0032E4
        bne.w   $003302                 ; 0032EA
        move.w  190(a4), d2             ; 0032EE
        move.w  192(a4), d3             ; 0032F2
        movea.l 132(a4), a4             ; 0032F6
        move.w  d2, 190(a4)             ; 0032FA
        move.w  d3, 192(a4)             ; 0032FE
