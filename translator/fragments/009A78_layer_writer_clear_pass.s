; background layer writer, second pass: the groups shown in the previous frame
; blanked in VRAM and the layers' word lists cleared
        org     $009A78
        clr.w   $3072(a5)               ; 009A78
        clr.w   $307C(a5)               ; 009A7C
        movea.l #$3C0000, a1            ; 009A80
        move.w  #1, $3C0004.l           ; 009A86 VRAM modulo
        move.b  $2786(a5), d7           ; 009A8E layer update bits
        andi.b  #3, d7                  ; 009A92
        bne.s   $009A9A                 ; 009A96
        rts                             ; 009A98
        move.w  d7, ccr                 ; 009A9A
        bcc.s   $009ACC                 ; 009A9C
        move.w  $306C(a5), d0           ; 009A9E layer 1
        move.w  d0, d2                  ; 009AA2
        lsr.w   #6, d2                  ; 009AA4
        addi.w  #$8200, d2              ; 009AA6
        move.w  d2, (a1)                ; 009AAA
        moveq   #0, d2                  ; 009AAC
        move.w  $306E(a5), d3           ; 009AAE
        moveq   #0, d0                  ; 009AB2
        bsr.w   $0097FE                 ; 009AB4 computed VRAM fill
        moveq   #0, d0                  ; 009AB8
        moveq   #15, d1                 ; 009ABA
        lea     $2E6A(a5), a0           ; 009ABC
        move.l  d0, (a0)+               ; 009AC0
        move.l  d0, (a0)+               ; 009AC2
        move.l  d0, (a0)+               ; 009AC4
        move.l  d0, (a0)+               ; 009AC6
        dbra    d1, $009AC0             ; 009AC8
        move.w  d7, ccr                 ; 009ACC
        bvc.s   $009AFE                 ; 009ACE
        move.w  $3076(a5), d0           ; 009AD0 layer 2
        move.w  d0, d2                  ; 009AD4
        lsr.w   #6, d2                  ; 009AD6
        addi.w  #$8200, d2              ; 009AD8
        move.w  d2, (a1)                ; 009ADC
        moveq   #0, d2                  ; 009ADE
        move.w  $3078(a5), d3           ; 009AE0
        moveq   #0, d0                  ; 009AE4
        bsr.w   $0097FE                 ; 009AE6 computed VRAM fill
        moveq   #0, d0                  ; 009AEA
        moveq   #15, d1                 ; 009AEC
        lea     $2F6A(a5), a0           ; 009AEE
        move.l  d0, (a0)+               ; 009AF2
        move.l  d0, (a0)+               ; 009AF4
        move.l  d0, (a0)+               ; 009AF6
        move.l  d0, (a0)+               ; 009AF8
        dbra    d1, $009AF2             ; 009AFA
        rts                             ; 009AFE
