; Spawned object flying off at a random angle: set-up from the parent, a
; random angle 0-63 at speed 8.0.
        org     $012492
        bsr.w   $01267C                 ; 012492
        nop                             ; 012496
        jsr     $002B2C.l               ; 012498 random byte
        move.w  d0, d1                  ; 01249E
        andi.w  #$3F, d1                ; 0124A0 angle
        move.l  #$00080000, d0          ; 0124A4 speed
        jsr     $002DB6.l               ; 0124AA
