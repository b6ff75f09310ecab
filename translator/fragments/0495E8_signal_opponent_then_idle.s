; at the hold: the opponent signalled, the count at +50 lowered; else the frame tail
        org     $0495E8
        tst.b   124(a4)                 ; 0495E8
        bpl.w   $0488B4                 ; 0495EC
        movea.l 182(a4), a0             ; 0495F0
        ori.b   #$80, 209(a0)           ; 0495F4
        subq.w  #1, 50(a4)              ; 0495FA
