; The slide has stopped: screen x from +194, one more step counted in the
; parent's byte +209, request $04A0; then animate and display.
        org     $02086E
        move.w  194(a4), 36(a4)         ; 02086E
        movea.l 132(a4), a0             ; 020874
        addq.b  #1, 209(a0)             ; 020878
        move.w  #$04A0, d0              ; 02087C
        jsr     $6AA8.w                 ; 020880 request
        bra.w   $021500                 ; 020884
