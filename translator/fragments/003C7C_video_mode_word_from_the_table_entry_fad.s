; video mode word from the table entry, fade parameters of the selected group, palette copy set-up
        org     $003C7C
        subq.w  #1, d3                  ; 003C7C
        move.w  (a0), $3C0006.l         ; 003C7E
        lsr.w   #1, d0                  ; 003C84
        lea     $3D88.w, a0             ; 003C86
        movea.l 0(a0,d0.w), a0          ; 003C8A
        move.b  $27ED(a5), d0           ; 003C8E
        andi.w  #7, d0                  ; 003C92
        lsl.w   #3, d0                  ; 003C96
        adda.w  d0, a0                  ; 003C98
        move.b  (a0)+, d0               ; 003C9A
        ext.w   d0                      ; 003C9C
        move.w  d0, $592A(a5)           ; 003C9E
        move.b  (a0)+, d0               ; 003CA2
        ext.w   d0                      ; 003CA4
        move.w  d0, $592C(a5)           ; 003CA6
        move.b  (a0)+, d0               ; 003CAA
        ext.w   d0                      ; 003CAC
        move.w  d0, $592E(a5)           ; 003CAE
        move.l  a0, -(a7)               ; 003CB2
        bsr.w   $00460E                 ; 003CB4
