; request $052A, then the child $0327FE spawned with variant +212
        org     $0327B0
        move.w  #$052A, d0              ; 0327B0
        jsr     $6AA8.w                 ; 0327B4
        lea     $0327FE.l, a0           ; 0327B8
        move.w  44(a4), d1              ; 0327BE
        addq.w  #8, d1                  ; 0327C2
        move.w  112(a4), d2             ; 0327C4
        move.w  212(a4), d3             ; 0327C8
        move.w  #0, d5                  ; 0327CC
        move.w  #0, d6                  ; 0327D0
        jsr     $0001A7CA.l             ; 0327D4
