; Countdown, then a slide by the x speed (8 pixels a frame on 4 frames, or
; 10.667 on 3 with the shorter timing), x back to -8, a pause, the finished
; signal in byte +212; the next state marks the record and the scene's choice.
        org     $00DA48
        subq.w  #1, 210(a4)             ; 00DA48
        bpl.s   $00DABE                 ; 00DA4C
        move.l  #$0000DA76, (a4)        ; 00DA4E
        move.w  #3, 210(a4)             ; 00DA54
        move.l  #$00080000, 80(a4)      ; 00DA5A
        tst.b   $621B(a5)               ; 00DA62
        beq.s   $00DA76                 ; 00DA66
        move.w  #2, 210(a4)             ; 00DA68
        move.l  #$000AAAAB, 80(a4)      ; 00DA6E
        move.l  80(a4), d0              ; 00DA76 slide
        add.l   d0, 24(a4)              ; 00DA7A
        subq.w  #1, 210(a4)             ; 00DA7E
        bpl.s   $00DABE                 ; 00DA82
        move.w  #$FFF8, 24(a4)          ; 00DA84 x := -8
        move.w  #8, 210(a4)             ; 00DA8A
        move.l  #$0000DAA2, (a4)        ; 00DA90
        tst.b   $621B(a5)               ; 00DA96
        beq.s   $00DAA2                 ; 00DA9A
        move.w  #6, 210(a4)             ; 00DA9C
        subq.w  #1, $D2(a4)             ; 00DAA2 pause
        bpl.s   $00DABE                 ; 00DAA6
        st      212(a4)                 ; 00DAA8 finished
        move.l  #$0000DAB4, (a4)        ; 00DAAC
        rts                             ; 00DAB2
        move.b  #1, 144(a4)             ; 00DAB4
        st      $5D2(a5)                ; 00DABA
        jmp     $6E4C.w                 ; 00DABE
