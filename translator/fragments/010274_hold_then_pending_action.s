; state $01027A: the frame tail until the animation holds, then the pending
; action
        org     $010274
        move.l  #$0001027A, (a4)        ; 010274 its words read from $010276 as ORI.B #$7A,D1
        tst.b   124(a4)                 ; 01027A
        bpl.w   $00EB0A                 ; 01027E
        bsr.w   $010CB2                 ; 010282 pending action
