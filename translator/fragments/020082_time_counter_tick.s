; time counter tick: frozen by the debug bit unless in fast mode; every
; A5+$2838 frames (every frame with request $20 in fast mode) the BCD time
; drops by one; below 00 the time-over bits are set and the time stays 00
        org     $020082
        btst    #2, $2839(a5)           ; 020082 fast countdown
        bne.s   $020094                 ; 020088
        btst    #2, -$8000(a5)          ; 02008A debug freeze
        beq.s   $020094                 ; 020090
        rts                             ; 020092
        subq.b  #1, $2837(a5)           ; 020094
        beq.s   $02009C                 ; 020098
        rts                             ; 02009A
        btst    #2, $2839(a5)           ; 02009C
        beq.s   $0200AC                 ; 0200A2
        move.w  #$0020, d0              ; 0200A4
        jsr     $6AA8.w                 ; 0200A8 request $20
        moveq   #1, d0                  ; 0200AC
        moveq   #0, d1                  ; 0200AE
        move.b  $2836(a5), d1           ; 0200B0
        sbcd    d0, d1                  ; 0200B4
        bmi.s   $0200D2                 ; 0200B6 time over
        move.b  d1, $2836(a5)           ; 0200B8
        move.b  $2838(a5), $2837(a5)    ; 0200BC reload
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
