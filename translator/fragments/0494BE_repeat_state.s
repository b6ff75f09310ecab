; repeat state: at each hold the other fighter is signalled and word +50 counts the repeats
        org     $0494BE
        tst.b   124(a4)                 ; 0494BE
        bpl.w   $0488B4                 ; 0494C2
        movea.l 182(a4), a0             ; 0494C6
        ori.b   #$80, 209(a0)           ; 0494CA
        subq.w  #1, 50(a4)              ; 0494D0
        bsr.w   $049626                 ; 0494D4
        nop                             ; 0494D8
        move.l  #$000494E0, (a4)        ; 0494DA
        tst.b   124(a4)                 ; 0494E0
        bpl.w   $0488B4                 ; 0494E4
        movea.l 182(a4), a0             ; 0494E8
        ori.b   #$80, 209(a0)           ; 0494EC
        subq.w  #1, 50(a4)              ; 0494F2
        beq.w   $0495FE                 ; 0494F6
        move.l  #$00080000, 88(a4)      ; 0494FA
        bsr.w   $049626                 ; 049502
