; match time step: the new time stored and the step countdown reloaded, or
; the time-up flags when the BCD step went below zero
        org     $0200B4
        sbcd    d0, d1                  ; 0200B4
        bmi.s   $0200D2                 ; 0200B6
        move.b  d1, $2836(a5)           ; 0200B8
        move.b  $2838(a5), $2837(a5)    ; 0200BC
        btst    #2, $2839(a5)           ; 0200C2
        beq.s   $0200D0                 ; 0200C8
        move.b  #1, $2837(a5)           ; 0200CA
        rts                             ; 0200D0
        ori.b   #$80, $283C(a5)         ; 0200D2
        ori.b   #3, $283D(a5)           ; 0200D8
        ori.b   #$80, $2839(a5)         ; 0200DE
        clr.b   $2836(a5)               ; 0200E4
        andi.b  #$FD, $2784(a5)         ; 0200E8
        rts                             ; 0200EE
