; scene timer: the auxiliary record 1 moves right 2 pixels a frame; when the
; count runs out it is placed at x 80, the scene goes on at $05DDD0 and the
; task at $0612E0
        org     $0612BE
        addq.w  #2, $31C6(a5)           ; 0612BE
        subq.w  #1, 210(a4)             ; 0612C2
        bmi.s   $0612CA                 ; 0612C6
        rts                             ; 0612C8
        move.w  #$0050, $31C6(a5)       ; 0612CA
        move.l  #$0005DDD0, $500(a5)    ; 0612D0 next scene step
        move.l  #$000612E0, (a4)        ; 0612D8
        rts                             ; 0612DE
