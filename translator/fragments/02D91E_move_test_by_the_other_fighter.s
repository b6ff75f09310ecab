; move test: bit 6 of byte +129 of A3, the other fighter's bit 1 of byte
; +224; otherwise the detour routine and the object parameters from $01A536
        org     $02D91E
        move.b  $81(a3), d0             ; 02D91E
        andi.b  #$40, d0                ; 02D922
        beq.s   $02D934                 ; 02D926
        movea.l 182(a4), a0             ; 02D928
        btst    #1, 224(a0)             ; 02D92C
        beq.s   $02D938                 ; 02D932
        moveq   #0, d0                  ; 02D934
        rts                             ; 02D936
        move.l  #$0002BB72, 408(a4)     ; 02D938
        lea     $0001A536.l, a0         ; 02D940
        jsr     $00017796.l             ; 02D946
