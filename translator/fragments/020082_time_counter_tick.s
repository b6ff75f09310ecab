; time counter tick: frozen by the debug bit unless in fast mode; every
; A5+$2838 frames (every frame with request $20 in fast mode) the BCD time
; drops by one (the BCD step and what follows it from $0200B4 on are in the
; fragment at $0200B4)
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
