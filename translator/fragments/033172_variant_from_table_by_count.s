; action variant from the word table at +202 by byte +421 modulo +212; the
; animation restarts when byte +421 changed; the saved state when the other
; fighter's bit 2 of +226 is set, else the frame tail
        org     $033172
        move.l  #$00033178, (a4)        ; 033172
        moveq   #0, d0                  ; 033178
        move.b  421(a4), d0             ; 03317A
        beq.w   $03318A                 ; 03317E
        move.w  212(a4), d1             ; 033182
        divu.w  d1, d0                  ; 033186
        swap    d0                      ; 033188
        movea.l 202(a4), a0             ; 03318A
        add.w   d0, d0                  ; 03318E
        move.w  0(a0,d0.w), 114(a4)     ; 033190
        moveq   #0, d0                  ; 033196
        move.b  421(a4), d0             ; 033198
        cmp.b   210(a4), d0             ; 03319C
        beq.w   $0331B0                 ; 0331A0
        move.b  421(a4), 210(a4)        ; 0331A4
        move.w  #$FFFF, 120(a4)         ; 0331AA restart the animation
        movea.l 182(a4), a0             ; 0331B0 other fighter
        btst    #2, 226(a0)             ; 0331B4
        beq.w   $03261A                 ; 0331BA frame tail
        jmp     $1AEFE.l                ; 0331BE saved state
