; Presentation child: screen place, target x 83, speed and acceleration;
; the parent then waits for six arrivals, counts ten frames and switches
; the drawing byte to $FE (the later steps follow at $0212E4).
        org     $02128C
        move.w  #219, 36(a1)            ; 02128C
        move.w  #$FFD0, 38(a1)          ; 021292
        move.w  #83, 194(a1)            ; 021298
        move.l  #$00080000, 84(a1)      ; 02129E
        move.l  #$00008000, 198(a1)     ; 0212A6
        move.l  #$000212B4, (a4)        ; 0212AE
        cmpi.b  #6, 209(a4)             ; 0212B4
        beq.s   $0212BE                 ; 0212BA
        rts                             ; 0212BC
        move.w  #10, 210(a4)            ; 0212BE
        move.l  #$000212CA, (a4)        ; 0212C4
        subq.w  #1, 210(a4)             ; 0212CA
        bmi.s   $0212D2                 ; 0212CE
        rts                             ; 0212D0
        move.b  #$FE, 58(a4)            ; 0212D2
        move.w  #2, 210(a4)             ; 0212D8
        move.l  #$000212E4, (a4)        ; 0212DE
