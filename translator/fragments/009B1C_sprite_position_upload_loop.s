; sprite position upload: one list entry (two runs of address word, count word n,
; n data words) per pass, each run entered by a computed jump so that exactly n
; words go to the VRAM data port; the entry count byte is at A5+$38B0
        org     $009B1C
        movea.l #$3C0000, a1            ; 009B1C
        move.w  (a0)+, (a1)+            ; 009B22
        move.w  #32, d0                 ; 009B24
        sub.w   (a0)+, d0               ; 009B28
        add.w   d0, d0                  ; 009B2A
        jmp     $009B30(pc,d0.w)        ; 009B2C
        move.w  (a0)+, (a1)             ; 009B30
        move.w  (a0)+, (a1)             ; 009B32
        move.w  (a0)+, (a1)             ; 009B34
        move.w  (a0)+, (a1)             ; 009B36
        move.w  (a0)+, (a1)             ; 009B38
        move.w  (a0)+, (a1)             ; 009B3A
        move.w  (a0)+, (a1)             ; 009B3C
        move.w  (a0)+, (a1)             ; 009B3E
        move.w  (a0)+, (a1)             ; 009B40
        move.w  (a0)+, (a1)             ; 009B42
        move.w  (a0)+, (a1)             ; 009B44
        move.w  (a0)+, (a1)             ; 009B46
        move.w  (a0)+, (a1)             ; 009B48
        move.w  (a0)+, (a1)             ; 009B4A
        move.w  (a0)+, (a1)             ; 009B4C
        move.w  (a0)+, (a1)             ; 009B4E
        move.w  (a0)+, (a1)             ; 009B50
        move.w  (a0)+, (a1)             ; 009B52
        move.w  (a0)+, (a1)             ; 009B54
        move.w  (a0)+, (a1)             ; 009B56
        move.w  (a0)+, (a1)             ; 009B58
        move.w  (a0)+, (a1)             ; 009B5A
        move.w  (a0)+, (a1)             ; 009B5C
        move.w  (a0)+, (a1)             ; 009B5E
        move.w  (a0)+, (a1)             ; 009B60
        move.w  (a0)+, (a1)             ; 009B62
        move.w  (a0)+, (a1)             ; 009B64
        move.w  (a0)+, (a1)             ; 009B66
        move.w  (a0)+, (a1)             ; 009B68
        move.w  (a0)+, (a1)             ; 009B6A
        move.w  (a0)+, (a1)             ; 009B6C
        move.w  (a0)+, (a1)             ; 009B6E
; second run: its address word through A1-2, its count relative to 32
        moveq   #32, d0                 ; 009B70
        move.w  (a0)+, -2(a1)           ; 009B72
        sub.w   (a0)+, d0               ; 009B76
        add.w   d0, d0                  ; 009B78
        jmp     $009B7E(pc,d0.w)        ; 009B7A
        move.w  (a0)+, (a1)             ; 009B7E
        move.w  (a0)+, (a1)             ; 009B80
        move.w  (a0)+, (a1)             ; 009B82
        move.w  (a0)+, (a1)             ; 009B84
        move.w  (a0)+, (a1)             ; 009B86
        move.w  (a0)+, (a1)             ; 009B88
        move.w  (a0)+, (a1)             ; 009B8A
        move.w  (a0)+, (a1)             ; 009B8C
        move.w  (a0)+, (a1)             ; 009B8E
        move.w  (a0)+, (a1)             ; 009B90
        move.w  (a0)+, (a1)             ; 009B92
        move.w  (a0)+, (a1)             ; 009B94
        move.w  (a0)+, (a1)             ; 009B96
        move.w  (a0)+, (a1)             ; 009B98
        move.w  (a0)+, (a1)             ; 009B9A
        move.w  (a0)+, (a1)             ; 009B9C
        move.w  (a0)+, (a1)             ; 009B9E
        move.w  (a0)+, (a1)             ; 009BA0
        move.w  (a0)+, (a1)             ; 009BA2
        move.w  (a0)+, (a1)             ; 009BA4
        move.w  (a0)+, (a1)             ; 009BA6
        move.w  (a0)+, (a1)             ; 009BA8
        move.w  (a0)+, (a1)             ; 009BAA
        move.w  (a0)+, (a1)             ; 009BAC
        move.w  (a0)+, (a1)             ; 009BAE
        move.w  (a0)+, (a1)             ; 009BB0
        move.w  (a0)+, (a1)             ; 009BB2
        move.w  (a0)+, (a1)             ; 009BB4
        move.w  (a0)+, (a1)             ; 009BB6
        move.w  (a0)+, (a1)             ; 009BB8
        move.w  (a0)+, (a1)             ; 009BBA
        move.w  (a0)+, (a1)             ; 009BBC
        subq.b  #1, $38B0(a5)           ; 009BBE
        bne.w   $009B1C                 ; 009BC2
        rts                             ; 009BC6
