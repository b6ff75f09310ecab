; attack attributes: points index 10 and attribute $2C, or 11 and $2E with
; bit 0 of byte +228; then the attribute look-up
        org     $02F8A8
        move.b  #10, 264(a4)            ; 02F8A8 points index
        move.b  #$2C, 239(a4)           ; 02F8AE attribute index
        btst    #0, 228(a4)             ; 02F8B4
        beq.w   $02F8CA                 ; 02F8BA
        move.b  #11, 264(a4)            ; 02F8BE
        move.b  #$2E, 239(a4)           ; 02F8C4
        jsr     $12CB0.l                ; 02F8CA attribute look-up
