; sub-plan: the kept choice, or a random one from the byte table at $02650C
; (stored as 4 + offset), then the long-table dispatch at $026440
        org     $0264E2
        move.b  361(a4), d0             ; 0264E2
        bne.w   $026440                 ; 0264E6
        jsr     $2B2C.w                 ; 0264EA
        andi.w  #$000F, d0              ; 0264EE
        lea     $02650C(pc), a0         ; 0264F2
        move.b  0(a0,d0.w), d0          ; 0264F6
        addq.w  #4, d0                  ; 0264FA
        move.b  d0, 361(a4)             ; 0264FC
        bra.w   $026440                 ; 026500
