; two-way state start on bit 5 of +224 (tested and cleared); the reaction
; byte becomes 1 unless bit 6 of +249 is set. Then facing update, the jump
; parameters, the speed turned when the facing bit is set, and the call of
; $01ABE0
        org     $045C76
        bclr    #5, 224(a4)             ; 045C76
        beq.w   $045E52                 ; 045C7C
        clr.b   209(a4)                 ; 045C80
        btst    #6, 249(a4)             ; 045C84
        bne.w   $045C94                 ; 045C8A
        ori.b   #$01, 209(a4)           ; 045C8E
        jsr     $01A7BC.l               ; 045C94
        jsr     $011644.l               ; 045C9A facing update
        move.b  #10, 264(a4)            ; 045CA0
        move.b  #41, 239(a4)            ; 045CA6 attribute index
        move.w  #8, 52(a4)              ; 045CAC
        move.l  #$00020000, 80(a4)      ; 045CB2 x speed
        move.l  #$000A0000, 88(a4)      ; 045CBA height speed
        move.l  #$00008000, 92(a4)      ; 045CC2 gravity
        btst    #0, 49(a4)              ; 045CCA facing
        beq.w   $045CD8                 ; 045CD0
        neg.l   80(a4)                  ; 045CD4
        move.b  #$FF, 164(a4)           ; 045CD8
        jsr     $01ABE0.l               ; 045CDE
