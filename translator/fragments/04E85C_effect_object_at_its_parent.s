; effect object placed at its parent, its animation restarted and played to
; the held frame; then the task ends
        org     $04E85C
        move.b  #3, 245(a4)             ; 04E85C
        jsr     $0001A864.l             ; 04E862 at the parent
        move.w  #$FFFF, 120(a4)         ; 04E868
        jsr     $00004D50.l             ; 04E86E
        move.l  #$0004E87A, (a4)        ; 04E874
        tst.b   124(a4)                 ; 04E87A
        bpl.w   $04E14C                 ; 04E87E
        jmp     $00002C2C.l             ; 04E882 task free
