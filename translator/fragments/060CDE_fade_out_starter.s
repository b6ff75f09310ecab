; fade-out starter: variant $0132 and request $6B; then the darkening rises
; by 1 a frame with the list $060D28 (state $060CFC)
        org     $060CDE
        move.w  #$0132, 114(a4)         ; 060CDE
        move.w  #$006B, d0              ; 060CE4
        jsr     $6AA8.w                 ; 060CE8 request
        move.w  #$0040, 210(a4)         ; 060CEC
        clr.w   212(a4)                 ; 060CF2
        move.l  #$00060CFC, (a4)        ; 060CF6
        addq.w  #1, 212(a4)             ; 060CFC
        move.w  212(a4), $5928(a5)      ; 060D00 fade level
        lea     $060D28(pc), a0         ; 060D06
        jsr     $4478.w                 ; 060D0A faded palettes
