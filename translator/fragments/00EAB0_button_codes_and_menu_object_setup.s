; bytes 6-15 of the button code table at $00EAAA (read by the swap step at
; $00EA1C), then the set-up of the menu's display object through $006B38
; with the parameter block at $0738AE
        org     $00EAB0
        .word   $0202                   ; 00EAB0   codes 2, 2; from here: andi.b #3, d2
        .word   $0103                   ; 00EAB2   codes 1, 3
        .word   $0100                   ; 00EAB4   codes 1, 0; runs as btst d0, d0
        .word   $0302                   ; 00EAB6   codes 3, 2; runs as btst d1, d2
        .word   $0103                   ; 00EAB8   codes 1, 3; runs as btst d0, d3
        move.w  #$40, d0                ; 00EABA
        moveq   #20, d1                 ; 00EABE
        lea     $0738AE.l, a0           ; 00EAC0
        jsr     $6B38.w                 ; 00EAC6
