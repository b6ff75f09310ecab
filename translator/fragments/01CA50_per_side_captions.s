; the two per-side captions: palette and cell words by the side
        org     $01CA50
        move.w  #$7073, d2              ; 01CA50
        tst.b   368(a4)                 ; 01CA54
        beq.s   $01CA5E                 ; 01CA58
        move.w  #$7373, d2              ; 01CA5A
        lea     $073BC8.l, a0           ; 01CA5E first caption
        jsr     $66DC.w                 ; 01CA64 text writer
        move.w  #$70D5, d2              ; 01CA68
        tst.b   368(a4)                 ; 01CA6C
        beq.s   $01CA76                 ; 01CA70
        move.w  #$73D5, d2              ; 01CA72
        lea     $073BDB.l, a0           ; 01CA76 second caption
        jsr     $66DC.w                 ; 01CA7C text writer
