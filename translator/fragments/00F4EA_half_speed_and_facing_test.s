; the halved speed stored; facing set: the action set test, clear: the
; reach test at $00F504
        org     $00F4E6
        move.l  (a3), d0                ; 00F4E6
        lsr.l   #1, d0                  ; 00F4E8
        move.l  d0, 80(a4)              ; 00F4EA
        btst    #0, 49(a4)              ; 00F4EE
        beq.w   $00F504                 ; 00F4F4
        jsr     $01293A.l               ; 00F4F8 action set test
