; held direction command: the direction away from the other side, kept with
; bits 7 and 1 in byte +372, bit 1 added at A6, the timer counted down; when it
; runs out the command ends
        org     $027E48
        bsr.w   $02677C                 ; 027E48
        move.b  (a6), 372(a4)           ; 027E4C
        andi.b  #$0F, 372(a4)           ; 027E50
        ori.b   #$82, 372(a4)           ; 027E56
        ori.b   #2, (a6)                ; 027E5C
        subq.w  #1, 354(a4)             ; 027E60
        bmi.s   $027E68                 ; 027E64
        rts                             ; 027E66
        subq.b  #1, 366(a4)             ; 027E68
        clr.b   371(a4)                 ; 027E6C
        rts                             ; 027E70
