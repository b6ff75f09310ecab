; throw-off: x speed, gravity and vertical speed from the record at +198,
; x speed negated for direction bit 0 set, height cleared, the variant from
; the list at +194
        org     $0396B2
        movea.l 198(a4), a0             ; 0396B2
        move.l  (a0), 80(a4)            ; 0396B6 x speed
        move.l  4(a0), 92(a4)           ; 0396BA gravity
        move.l  8(a0), 88(a4)           ; 0396C0 vertical speed
        btst    #0, 300(a4)             ; 0396C6 direction
        beq.w   $0396D4                 ; 0396CC
        neg.l   80(a4)                  ; 0396D0
        clr.l   32(a4)                  ; 0396D4 height
        movea.l 194(a4), a0             ; 0396D8
        move.w  (a0), 114(a4)           ; 0396DC variant
        jsr     $4D50.l                 ; 0396E0 animation step
