; effect child: parent, action variant and the holder's facing; then the spawner
; of 3 to 6 children with random variants from the four words at A2
        org     $0122AA
        move.l  a4, 132(a1)             ; 0122AA
        move.w  d1, 114(a1)             ; 0122AE
        movea.l 178(a4), a0             ; 0122B2
        move.b  49(a0), 49(a1)          ; 0122B6
        rts                             ; 0122BC
        jsr     $002B2C.l               ; 0122BE random byte
        andi.w  #3, d0                  ; 0122C4
        addq.w  #2, d0                  ; 0122C8
        move.w  d0, d2                  ; 0122CA
        lea     $00012492.l, a0         ; 0122CC
        move.w  #$5000, d0              ; 0122D2
        jsr     $002BB8.l               ; 0122D6 task allocation
